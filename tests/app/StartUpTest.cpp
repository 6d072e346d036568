#include "Rivulon/TVHandler/KeyAnswer.h"
#include "Rivulon/scheduler.h"
#include "Rivulon/tools/GameMonitor.h"
#include "VeskEngine/core/Dict.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/ui/Node.h"
#include "hall/gameData/DataManager.h"
#include "platform/render/Renderer.h"
#include "support/HallFixture.h"

namespace gamehall {
namespace {

class StartUp : public HallFixture {
protected:
    static Json firstBuild()
    {
        Dict record("TVInfo");
        record.load();
        return Json::parse(record.getString("projectConfig"));
    }
};

TEST_F(StartUp, AReleaseBuildStartsNoTimerAndShowsNothingOfItsOwn)
{
    runFrames();
    EXPECT_EQ(scheduler().timerCount(), 0u);
    EXPECT_TRUE(texts().empty());
}

TEST_F(StartUp, SavedSettingsHoldForTheRunAndStartTheDebugAids)
{
    Dict saved("gameSetting");
    saved.setString("TovagonData", R"({"text": "x", "verType": "test", "DEBUG": 1})");
    saved.save();
    Dict("TVInfo").destroy();
    restartHall();

    EXPECT_EQ(g_ProjectConfig->verType, kVerTest);
    EXPECT_EQ(g_ProjectConfig->srcVerType__, kVerOnline);
    EXPECT_EQ(g_ProjectConfig->DEBUG__, 0);
    EXPECT_EQ(firstBuild()["verType"], "online");

    g_GameMonitor->addTblToUnderMemLeakMonitor("lingering", create<Node>());
    advance(900);
    EXPECT_TRUE(shows("30fps  纹理内存: 30.00 KB"));
    advance(1200);
    EXPECT_TRUE(shows("60 fps"));
    EXPECT_EQ(log.count("lingering"), 2);
}

TEST_F(StartUp, TheNoteOfTheFirstBuildIsKept)
{
    settings.project.versionName = "2.0.0";
    restartHall();
    EXPECT_EQ(firstBuild()["versionName"], "1.6.9");
}

TEST_F(StartUp, TheHostsChannelReplacesTheBuilds)
{
    const std::pair<std::string_view, int> cases[] = {{R"({"appID": "1103012"})", 1103012},
        {R"({"appID": "none"})", 0}, {"not json", 2100002},
        {R"({"deviceName": "Box", "net": "4"})", 2100002}};
    for (const auto& row : cases) {
        restartHall({.kind = kPlatformAndroid}, [&] { host().answer("getDeviceInfo", row.first); });
        EXPECT_EQ(g_ProjectConfig->appid, row.second) << row.first;
    }
    const Json login = g_DataManager->getDeviceInfo().getLoginData();
    EXPECT_EQ(login["machine_type"], "Box");
    EXPECT_EQ(login["net"], 4);
    EXPECT_EQ(login["resolution"], "1280*720");
}

TEST_F(StartUp, TheKeypadPressesKeysForThePointerAndForTheHost)
{
    settings.project.simulate = true;
    restartHall({.kind = kPlatformAndroid});
    std::vector<int> keys;
    events().registerListener(kRivulonKeyHandler, create<Node>(), [&](int key) { keys.push_back(key); });
    runFrames();

    for (const Point place : {Point{128, 520}, Point{128, 592}, Point{200, 592}}) {
        services().renderer().touch({kFingerDown, place});
        services().renderer().touch({kFingerUp, place});
    }
    host().send("ServerRecv_", {{"keyCode", kBackKey}});
    host().send("ServerRecv_", {{"noise", 1}});
    EXPECT_EQ(keys, (std::vector<int>{kUpKey, kEnterKey, kRightKey, kBackKey}));
}

} // namespace
} // namespace gamehall
