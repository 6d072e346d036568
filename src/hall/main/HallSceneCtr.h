#pragma once

#include "Rivulon/api/SceneEntry.h"
#include "VeskEngine/core/Object.h"
#include "hall/socket/HallLoginResult.h"
#include "wire/Json.h"

#include <optional>

namespace gamehall {

class HallGameCtr;
class HallScene;
class LoginCtr;
struct FocusParam;
struct HallEntry;
struct HallRefresh;

/// Drives all that follows a login: the hall's configuration, the level list, the notice, the way back to a
/// table at which the user is still seated, and the quick start.
class HallSceneCtr : public Object {
public:
    /// The tag of the login button that asks for the hall's configuration again.
    static constexpr int kRetryConfigTag = 1;

    explicit HallSceneCtr(HallScene& delegate);

    // The game launcher's.
    void onGameClick(int gameId);
    bool gotoGameScene(int gameId);
    std::optional<SceneConfig> getSceneByGameID(int gameId, const HallLoginResult& login) const;

    /// Replaces every scene with the poker room, or offers coins to a user who has too few for any table.
    /// Without the level list, it does so when that arrives.
    void quickPlayGame();
    /// Makes the game's picture the background of the hall's screens.
    void onGameSelected(const HallEntry& entry);
    /// Whether a game can be opened now; a toast says why not.
    static bool checkLogin();
    void onClickLogin(int loginBtnTag);
    void refreshUI(const HallRefresh& data);

private:
    void onPHPLoginSuccess();
    void onHallLoginSuccess(const HallLoginResult& login);
    void tryReconnectToGame(const HallLoginResult& login) const;
    void onGetHallConfig(const Json& reply);
    void onGetGameLevelList(const Json& reply);
    void onGetUserinfo(const Json& reply);
    void onUpdateUserinfo(const Json& reply);
    void onToolBarItemHandler(const FocusParam& param);
    void onEnterGameEvent();

    HallScene& mDelegate;
    Ref<LoginCtr> mLoginCtr;
    Ref<HallGameCtr> mHallGameCtr;
    bool m_syncToQuickPlay = false;
    /// The quick start's room readied ahead.
    bool m_roomPrepared = false;
};

} // namespace gamehall
