#include "games/texas/GameMainCtr.h"

#include "games/texas/TexasManager.h"
#include "games/texas/config/GameConfig.h"
#include "games/texas/config/Scenes.h"
#include "games/texas/config/loadConfig.h"
#include "games/texas/global/AcitivityCtr.h"
#include "games/texas/room/TexasRoomSceneUI.h"
#include "games/texas/socket/TexasSocketReader.h"
#include "games/texas/socket/TexasSocketWriter.h"
#include "games/texas/socket/TexasTimeoutConfig.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/gameData/DataManager.h"
#include "platform/Log.h"

namespace gamehall {

GameEntry GameMainCtr::entry()
{
    return {.readVersion = texasGameConfig,
        .load = [](GameHost& host) -> GameModule* { return create<GameMainCtr>(host); },
        .prepareRoom = TexasRoomSceneUI::prepareFirstFrame};
}

GameMainCtr::GameMainCtr(GameHost& host)
    : m_host(host)
{
    load();
}

void GameMainCtr::dtor()
{
    release();
    GameModule::dtor();
}

void GameMainCtr::load()
{
    if (m_isLoad)
        return;
    loadTexasConfig();
    g_DataManager->getSocketTimeoutConfig().merge(texasTimeoutConfig());
    mTexasSocketWriter = own<TexasSocketWriter>();
    mTexasSocketReader = own<TexasSocketReader>();
    makeGlobal(g_TexasManager, m_host);
    m_acitivityCtr = own<texas::AcitivityCtr>();
    m_isLoad = true;
    logInfo("The poker module is loaded");
}

void GameMainCtr::release()
{
    if (!m_isLoad)
        return;
    gamehall::destroy(mTexasSocketWriter);
    gamehall::destroy(mTexasSocketReader);
    gamehall::destroy(m_acitivityCtr);
    releaseGlobal(g_TexasManager);
    g_AudioManager->stopMusic(true);
    m_isLoad = false;
    logInfo("The poker module is released");
}

SceneConfig GameMainCtr::getMainScene() const
{
    return Scenes::Texas::Main;
}

SceneConfig GameMainCtr::getRoomScene(std::optional<HallLoginResult> login) const
{
    return Scenes::Texas::Room.with({.login = login});
}

void GameMainCtr::offerCoins(int level, int64_t needMoney)
{
    g_TexasManager->offerCoins({.level = level, .needMoney = needMoney});
}

} // namespace gamehall
