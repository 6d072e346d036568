#pragma once

#include "config/ModleConfig.h"
#include "hall/global/GameModule.h"
#include "hall/global/ModuleManager.h"

#include <map>

namespace gamehall {

class BankruptDialogCtr;
class GlobalSocketCtr;
class GlobalVoiceCtr;
class UpdateCtr;

/// Owns the controllers that outlive every scene, and loads the games. The first hall scene makes it.
class GlobalManager : public Object, public GameHost {
public:
    GlobalManager();

    ModuleManager* getModuleManager() { return &mModuleManager; }
    BankruptDialogCtr* getBankruptCtr() const;
    GlobalSocketCtr* getGlobalSocketCtr() const;
    UpdateCtr* getUpdateCtr() const;
    /// Null on a channel without a voice pad.
    GlobalVoiceCtr* getGlobalVoiceCtr() const;

    /// Loads the game unless it is loaded, and returns it. An id that names no game gives null; a game that
    /// this build lacks throws.
    GameModule* loadGame(int gameId);
    GameModule* loadTexas() { return loadGame(ModleConfig::Texas); }
    GameModule* loadSCMJ() { return loadGame(ModleConfig::SCMJ); }
    GameModule* loadDDZ() { return loadGame(ModleConfig::DDZ); }
    GameModule* loadChess() { return loadGame(ModleConfig::Chess); }
    /// Null while the game is not loaded.
    GameModule* getGame(int gameId) const;
    bool gameIsLoaded(int gameId) const { return getGame(gameId) != nullptr; }
    void releaseGame(int gameId) const { gamehall::destroy(getGame(gameId)); }
    void releaseTexas() const { releaseGame(ModleConfig::Texas); }
    void releaseSCMJ() const { releaseGame(ModleConfig::SCMJ); }
    void releaseDDZ() const { releaseGame(ModleConfig::DDZ); }
    void releaseChess() const { releaseGame(ModleConfig::Chess); }
    /// Releases every game.
    void releaseGame() const;

    void requestEnterRoom(int gameId, int levelId, RequestOptions option) override;
    void onGameClick(int gameId) override;
    bool isBankrupt() override;
    bool hasHelpCount() override;

private:
    ModuleManager mModuleManager;
    Ref<BankruptDialogCtr> m_bankruptCtr;
    Ref<GlobalSocketCtr> mGlobalSocketCtr;
    Ref<UpdateCtr> m_updateCtr;
    Ref<GlobalVoiceCtr> mGlobalVoiceCtr;
    std::map<int, Ref<GameModule>> m_games;
};

inline constinit Global<GlobalManager> g_GlobalManager;

} // namespace gamehall
