#include "hall/main/HallSceneCtr.h"

#include "Rivulon/ProjectConfig.h"
#include "Rivulon/api/Director.h"
#include "Rivulon/scrj.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "config/DialogConfig.h"
#include "hall/bankrupt/BankruptDialogCtr.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/native/NativeCMD.h"
#include "hall/common/report/Report.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/util/UIUtil.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/UserInfo.h"
#include "hall/global/GlobalManager.h"
#include "hall/login/LoginCtr.h"
#include "hall/main/HallGameCtr.h"
#include "hall/main/HallScene.h"
#include "hall/main/HallSceneUI.h"
#include "hall/main/MenuSelection.h"
#include "hall/notice/NoticeDialog.h"
#include "hall/toolbar_en/HallToolBarEn.h"
#include "hall/update/UpdateCtr.h"

namespace gamehall {
namespace {

constexpr int kHallConfigTime = 15'000;
/// Leaves the server time to count, at the login, the subsidies of a new day.
constexpr int kBankruptConfigDelay = 1000;
constexpr int kNewcomerDelay = 500;
/// Once the quick start may be taken, and after the frames that the level list's arrival sets moving.
constexpr int kPrepareRoomDelay = 500;
/// The place of the game list in the Chinese toolbar.
constexpr int kGameListIndex = 1;

constexpr SceneEntry<HallLoginResult> kMahjongMatchRoom{"games/scmj/matchroom/ScmjMatchRoomScene"};

void toast(std::string_view textKey)
{
    UIUtil::showToast({.msg = g_Language->get(textKey)});
}

void onGetHallConfigFailed()
{
    events().dispatch(g_Event->HallEvent.REFRESHUI,
        {.nick = g_Language->get("loading_info_failed"),
            .showLogin = true,
            .loginBtnTag = HallSceneCtr::kRetryConfigTag});
}

void requestHallConfig()
{
    if (g_DataManager->getHallData().getHallConfigInfo())
        return;
    g_TVSocket->sendMsg(PHPCMD::GET_HALL_CONFIG, Json::object(),
        {.time = kHallConfigTime,
            .delay = 0,
            .msg = g_Language->get("loading_config_info"),
            .onBackClick = onGetHallConfigFailed});
}

void requestGameLevelList()
{
    if (g_DataManager->getRoomList().empty())
        g_TVSocket->sendMsg(PHPCMD::PHP_GAME_LEVEL_LIST, {{"game_id", ModleConfig::Texas}});
}

void requestNotice()
{
    g_TVSocket->sendMsg(PHPCMD::PHP_GET_NOTICE, {{"version", g_ProjectConfig->versionName}}, {.time = 0});
}

void onNoticeRespond(const Json& reply)
{
    const Json& notices = field(field(reply, "info"), "data");
    if (notices.is_array() && !notices.empty() && notices.front().is_object() && HallScene::running())
        g_DialogManager->showDialog(DialogConfig::NoticeDialog, NoticeDialogData::fromJson(notices.front()));
}

/// A saved 0 means "on".
void loadGameAudioSetting()
{
    const Json saved = g_DataManager->loadData("audioSetting").value_or(Json());
    if (const Json& audio = field(saved, "audio"); !audio.is_null())
        audio == 0 ? g_AudioManager->resumeEffect() : g_AudioManager->pauseEffect();
    if (const Json& music = field(saved, "music"); !music.is_null())
        music == 0 ? g_AudioManager->resumeMusic() : g_AudioManager->pauseMusic();
}

std::optional<SceneConfig> getSceneByMatchGameID(const HallLoginResult& login)
{
    if (login.gameInfo.gameId == ModleConfig::SCMJ)
        return kMahjongMatchRoom.with(login);
    return std::nullopt;
}

} // namespace

HallSceneCtr::HallSceneCtr(HallScene& delegate)
    : mDelegate(delegate)
{
    const HallEventTable& hall = g_Event->HallEvent;
    events().registerListener(hall.Hall_LOGIN_SUCCESS, this, &HallSceneCtr::onHallLoginSuccess);
    events().registerListener(hall.PHP_LOGIN_SUCCESS, this, &HallSceneCtr::onPHPLoginSuccess);
    events().registerListener(hall.REFRESHUI, this, &HallSceneCtr::refreshUI);
    events().registerListener(PHPCMD::PHP_GET_USERINFO, this, &HallSceneCtr::onGetUserinfo);
    events().registerListener(PHPCMD::PHP_UPDATE_USERINFO, this, &HallSceneCtr::onUpdateUserinfo);
    events().registerListener(PHPCMD::GET_HALL_CONFIG, this, &HallSceneCtr::onGetHallConfig);
    events().registerListener(PHPCMD::PHP_GET_NOTICE, this, onNoticeRespond);
    events().registerListener(hall.HALL_TOOLBAR_HANDLER, this, &HallSceneCtr::onToolBarItemHandler);
    events().registerListener(hall.GAME_SELECTED, this, &HallSceneCtr::onGameSelected);
    events().registerListener(g_Event->kEnterGameEvent, this, &HallSceneCtr::onEnterGameEvent);
    events().registerListener(PHPCMD::PHP_GAME_LEVEL_LIST, this, &HallSceneCtr::onGetGameLevelList);

    g_GlobalManager->getUpdateCtr()->checkUpdate();
    mLoginCtr = own<LoginCtr>();
    mHallGameCtr = own<HallGameCtr>();
}

void HallSceneCtr::onGameClick(int gameId)
{
    mHallGameCtr->onGameClick(gameId);
}

bool HallSceneCtr::gotoGameScene(int gameId)
{
    return mHallGameCtr->gotoGameScene(gameId);
}

std::optional<SceneConfig> HallSceneCtr::getSceneByGameID(int gameId, const HallLoginResult& login) const
{
    return mHallGameCtr->getSceneByGameID(gameId, login);
}

void HallSceneCtr::refreshUI(const HallRefresh& data)
{
    mDelegate.refreshUI(data);
}

void HallSceneCtr::onPHPLoginSuccess()
{
    scrj::callNative(NativeCMD::kOnLoginSuccess);
    requestHallConfig();
    requestGameLevelList();
    refreshUI(g_UserInfo->getRefreshData());
    loadGameAudioSetting();
}

void HallSceneCtr::onHallLoginSuccess(const HallLoginResult& login)
{
    // As an event, so that the toolbar of a screen over the hall gives up its "No net" too.
    events().dispatch(g_Event->HallEvent.REFRESHUI, g_UserInfo->getRefreshData());
    // This may end the hall, so what follows does without the controller.
    tryReconnectToGame(login);
    scheduler().performWithDelayGlobal(
        [] { g_GlobalManager->getBankruptCtr()->requestBankruptConfig(); }, kBankruptConfigDelay);
    g_Report->reportD(ReportEvent::kLinkUserSucceed);
}

void HallSceneCtr::tryReconnectToGame(const HallLoginResult& login) const
{
    const int gameId = login.gameInfo.gameId;
    std::optional<SceneConfig> room;
    if (login.matchInfo.matchId > 0) {
        room = getSceneByMatchGameID(login);
    } else if (gameId > 0 && checkLogin() && g_GameRegistry->contains(gameId)) {
        g_GlobalManager->loadGame(gameId);
        room = getSceneByGameID(gameId, login);
    }
    if (room && g_Director->isRegistered(*room))
        g_Director->replaceScene(*room);
}

void HallSceneCtr::onGetHallConfig(const Json& reply)
{
    if (field(field(reply, "info"), "hallinfo").is_null())
        return;
    // The global socket handler has heard the reply first and stored it.
    if (HallToolBarEn* toolBar = mDelegate.getUI()->getToolBar())
        toolBar->initBarView(g_DataManager->getHallData().getHallConfigInfo());
    if (g_UserInfo->register_ != 1)
        return requestNotice();
    scheduler().performWithDelayGlobal(handler(this, [this] { refreshUI({.newer = true}); }), kNewcomerDelay);
}

void HallSceneCtr::quickPlayGame()
{
    const std::vector<RoomLevel>& levels = g_DataManager->getRoomList();
    m_syncToQuickPlay = levels.empty();
    if (m_syncToQuickPlay)
        return;
    g_Report->reportD(ReportEvent::kTexasQuickStart);
    GameModule* poker = g_GlobalManager->loadTexas();
    if (const RoomLevel& cheapest = levels.front(); cheapest.isShort(g_UserInfo->getMoney()))
        poker->offerCoins(cheapest.level, *cheapest.min_money);
    else
        g_Director->replaceScene(poker->getRoomScene(std::nullopt));
}

void HallSceneCtr::onGetGameLevelList(const Json& reply)
{
    if (field(field(reply, "info"), "levels").is_null())
        return;
    if (g_DataManager->getRoomList().empty())
        g_DataManager->setRoomList(reply);
    if (m_syncToQuickPlay)
        return quickPlayGame();
    if (!std::exchange(m_roomPrepared, true)) {
        scheduler().performWithDelayGlobal(
            handler(this,
                [] {
                    if (const auto poker = g_GameRegistry->find(ModleConfig::Texas);
                        poker != g_GameRegistry->end() && poker->second.prepareRoom)
                        poker->second.prepareRoom();
                }),
            kPrepareRoomDelay);
    }
}

void HallSceneCtr::onGameSelected(const HallEntry& entry)
{
    const SelectedGame game(entry);
    refreshUI({.bg = game.bgFile, .bgUrl = game.bgUrl});
    g_DataManager->getHallData().setSelectedGameInfo(game);
}

void HallSceneCtr::onToolBarItemHandler(const FocusParam& param)
{
    const auto* item = param.view<MenuSelection>();
    const HallEntry* game = item && param.index() == kGameListIndex ? item->getSelectedItemData() : nullptr;
    if (!game || !checkLogin())
        return;
    if (game->enabled)
        onGameClick(game->id);
    else
        toast("game_erro05");
}

void HallSceneCtr::onEnterGameEvent()
{
    refreshUI({.newer = false});
    mDelegate.setNewer(false);
}

void HallSceneCtr::onGetUserinfo(const Json& reply)
{
    g_UserInfo->syncData(field(reply, "info"));
    // As an event, so that the toolbar of a screen over the hall follows too.
    events().dispatch(g_Event->HallEvent.REFRESHUI, g_UserInfo->getRefreshData());
}

void HallSceneCtr::onUpdateUserinfo(const Json& reply)
{
    if (optint(field(reply, "status")) != 0)
        return;
    onGetUserinfo(reply);
    const Json& info = field(reply, "info");
    const bool onlyHead = info.size() == 1 && info.contains("icon");
    toast(onlyHead ? "changInfo_headportrait_success" : "changInfo_user_success");
}

bool HallSceneCtr::checkLogin()
{
    if (!g_UserInfo->isLogin()) {
        toast("login_again_tips01");
        return false;
    }
    if (g_TVSocket->isOpening() || g_TVSocket->getStatus() == SocketStatus::kSocketStatus_connected)
        return true;
    toast("login_again_tips02");
    g_TVSocket->tryReconnect();
    return false;
}

void HallSceneCtr::onClickLogin(int loginBtnTag)
{
    if (loginBtnTag == kRetryConfigTag)
        requestHallConfig();
    else
        mLoginCtr->reLogin();
}

} // namespace gamehall
