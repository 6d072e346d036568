// The error screen, and the app-information screen, which restarts the program through it.
#include "Rivulon/api/Director.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "app/Driver.h"
#include "app/MainCtr.h"
#include "config/DialogConfig.h"
#include "config/Scenes.h"
#include "hall/common/dialog/TVDialog.h"
#include "hall/gameData/UserInfo.h"
#include "platform/Log.h"
#include "support/ScriptedHost.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace gamehall {
namespace {

/// The real start-up, with the app-information screen in place of the hall.
class ErrorScreen : public testing::TestWithParam<PlatformKind> {
protected:
    static void startOnAppInfo(const Settings& settings)
    {
        const MainCtr startUp(settings);
        setLogEnabled(false);
        g_Director->runWithScene(Scenes::AppInfoScene);
    }

    void press(std::initializer_list<std::string_view> keys)
    {
        for (const std::string_view key : keys) {
            // Slowly enough for the Apple TV filters.
            driver.wait(400);
            driver.key(key);
        }
        driver.wait(50);
    }

    TempFolder data;
    ScriptedHost* host = nullptr;
    Driver driver{{.dataFolder = data.path(), .platform = GetParam()},
        {.prepare = [this](platform::Platform&) { host = &ScriptedHost::install(); },
            .start = startOnAppInfo}};
};

TEST_P(ErrorScreen, AnEscapedErrorIsReportedAndEnterStartsAfresh)
{
    driver.wait(50);
    const Driver::Stats fresh = driver.stats();
    g_UserInfo->mid = 12;
    g_DialogManager->showDialog(DialogConfig::TVDialog, {.msg = "Left over"});
    scheduler().performWithDelayGlobal([] { throw std::logic_error("broken on purpose"); }, 300);

    ASSERT_TRUE(driver.until(400, "Press OK to start again."));
    EXPECT_FALSE(driver.shows("Left over"));
    EXPECT_FALSE(driver.shows("broken on purpose"));
    press({"back", "menu", "down"});
    EXPECT_TRUE(driver.shows("Press OK to start again."));
    EXPECT_EQ(host->callsOf("reportError"), (std::vector<Json>{{{"msg", "broken on purpose"}}}));

    press({"enter"});
    const Driver::Stats restarted = driver.stats();
    EXPECT_EQ(restarted.scene, "AppInfoScene");
    EXPECT_EQ(restarted.errors, 1);
    EXPECT_EQ(restarted.missingAssets, 0);
    EXPECT_EQ(std::tie(restarted.drawings, restarted.resources, restarted.anims, restarted.listeners),
        std::tie(fresh.drawings, fresh.resources, fresh.anims, fresh.listeners));
    EXPECT_EQ(g_UserInfo->mid, 0);
}

TEST_P(ErrorScreen, ATestersChoiceHoldsFromTheErrorScreenOn)
{
    press({"up", "enter", "enter"});
    EXPECT_TRUE(driver.shows("DEBUG: 1 输出日志 (正式包应为0,原始DEBUG 为 0)"));
    EXPECT_TRUE(driver.shows("开启并保存DEBUG"));

    press({"down", "down", "enter"});
    EXPECT_TRUE(driver.shows("切换地址需要重新启动游戏"));
    EXPECT_TRUE(driver.shows("游戏版本：1069"));
    EXPECT_FALSE(driver.shows("Press OK to start again."));

    press({"enter"});
    EXPECT_TRUE(driver.shows("当前网络类型: 内网测试 (原始网络类型 线上正式 )"));
    EXPECT_TRUE(driver.shows("DEBUG: 0"));

    press({"back"});
    EXPECT_EQ(driver.stats().scene, std::nullopt);
    EXPECT_EQ(driver.stats().errors, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, ErrorScreen, testing::Values(kPlatformWin32, kPlatformAndroid, kPlatformIOS));

} // namespace
} // namespace gamehall
