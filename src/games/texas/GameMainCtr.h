#pragma once

#include "hall/global/GameModule.h"

namespace gamehall {

/// The poker module's entry. Making it loads the module into the running hall: its scenes, dialogs, keys and
/// packets become known, and its manager is made. It opens no connection and no scene.
class GameMainCtr : public GameModule {
public:
    /// For g_GameRegistry.
    static GameEntry entry();

    explicit GameMainCtr(GameHost& host);

    /// Does nothing while the module is loaded.
    void load();
    /// Ends what load() made. The hall's tables keep the poker entries.
    void release();
    bool isLoad() const { return m_isLoad; }

    SceneConfig getMainScene() const override;
    SceneConfig getRoomScene(std::optional<HallLoginResult> login) const override;
    void offerCoins(int level, int64_t needMoney) override;

protected:
    void dtor() override;

private:
    GameHost& m_host;
    bool m_isLoad = false;
    Ref<Object> mTexasSocketWriter;
    Ref<Object> mTexasSocketReader;
    Ref<Object> m_acitivityCtr;
};

} // namespace gamehall
