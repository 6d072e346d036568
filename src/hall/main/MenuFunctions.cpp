#include "hall/main/MenuFunctions.h"

#include "Rivulon/ProjectConfig.h"
#include "Rivulon/api/Director.h"
#include "Rivulon/scrj.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/core/System.h"
#include "config/ChannelConfig.h"
#include "config/DialogConfig.h"
#include "config/ModleConfig.h"
#include "config/Scenes.h"
#include "hall/common/language/Language.h"
#include "hall/common/native/NativeCMD.h"
#include "hall/common/report/Report.h"
#include "hall/common/util/UIUtil.h"
#include "hall/gameData/BroadcastType.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/UserInfo.h"
#include "hall/socket/HallSocketCMD.h"

namespace gamehall::MenuFunctions {
namespace {

struct Screen {
    int id;
    /// Empty when none is reported.
    std::string_view usageEvent;
    SceneConfig scene;
};

bool openScreen(int id)
{
    using namespace ReportEvent;
    using namespace Scenes;
    const Screen screens[] = {
        {ModleConfig::Userinfo, kClickUserInterface, UserInfoScene},
        {ModleConfig::AppInfo, kClickProblemFeedback, AppInfoScene},
        {ModleConfig::About, kClickAboutUs, AboutScene},
        {ModleConfig::AudioSetting, {}, AudioSettingScene},
        {ModleConfig::SendRedPacket, kClickPutoutHongbao, RedPacketSendScene},
        {ModleConfig::ExchangePhoneTicket, kClickPFTExchange, ExchangeScene.with({"exchangePhoneTicket"})},
        {ModleConfig::ExchangeCode, kClickPFTExchange, ExchangeScene.with({"exchangeNum"})},
        {ModleConfig::DiamondExchange, kClickPFTExchange, ExchangeScene.with({"diamondExchange"})},
    };
    for (const Screen& screen : screens) {
        if (screen.id != id)
            continue;
        if (!screen.usageEvent.empty())
            g_Report->reportD(screen.usageEvent);
        g_Director->runWithScene(screen.scene);
        return true;
    }
    return false;
}

void simulateRedPacket()
{
    const Json tip = {{"hallMsg", g_Language->get("hall_receive_broadcast")},
        {"roomMsg", g_Language->get("room_receive_broadcast")}};
    const Json info = {{"type", 2}, {"tip", tip}, {"pid", "1"}, {"pNum", "10000"}, {"fromNick", "Tester"}};
    events().dispatch(
        HallSocketCMD::PHP_MSG_TO_CLIENT, Json{{"mtype", BroadcastType::PHP_RECV_REDPACKET}, {"info", info}});
}

} // namespace

bool open(const HallEntry& entry)
{
    switch (entry.id) {
    case ModleConfig::Help:
        g_Report->reportD(ReportEvent::kClickProblemFeedback);
        g_DialogManager->showDialog(DialogConfig::FeedBackDialog);
        return true;
    case ModleConfig::Activity:
        openActivityCentre();
        return true;
    case ModleConfig::GoldMarket:
        openCoinMarket();
        return true;
    case ModleConfig::PropMarket:
        UIUtil::showToast({.msg = entry.title});
        return true;
    default:
        return openScreen(entry.id);
    }
}

void openCoinMarket()
{
    g_Director->runWithScene(Scenes::MarketScene, {.type = "prop"});
    g_Report->reportD(ReportEvent::kClickGoldStore);
}

void openActivityCentre()
{
    if (System::getPlatform() == kPlatformWin32)
        return simulateRedPacket();
    scrj::callNative(NativeCMD::kAcitivityStart,
        {{"mid", g_UserInfo->getMid()}, {"version", g_ProjectConfig->versionName},
            {"api", g_ChannelConfig->current().clientType},
            {"deviceno", g_DataManager->getDeviceInfo().deviceID}, {"appid", g_ProjectConfig->appid},
            {"usertype", g_UserInfo->utype}, {"mtkey", ""}, {"env", g_ProjectConfig->verType}});
    g_Report->reportD(ReportEvent::kClickActivityCentre);
}

} // namespace gamehall::MenuFunctions
