#include "VeskEngine/core/System.h"

#include "VeskEngine/Compatible.h"
#include "VeskEngine/Config.h"
#include "VeskEngine/Framerate.h"
#include "VeskEngine/LoadEngine.h"
#include "VeskEngine/core/Dict.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/core/GameString.h"
#include "VeskEngine/core/SystemEvent.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using EngineCore = EngineFixture;

TEST_F(EngineCore, TheLayoutScaleIsTheSmallerRatioAndStaysFixed)
{
    const std::tuple<int, int, double, double> cases[] = {
        {1920, 1080, 1.5, 720}, {1920, 1200, 1.5, 800}, {1024, 768, 0.8, 960}};
    for (const auto& [width, height, scale, unitsHigh] : cases) {
        restart({.screenWidth = width, .screenHeight = height});
        EXPECT_DOUBLE_EQ(System::getLayoutScale(), scale);
        System::setLayoutWidth(100);
        EXPECT_DOUBLE_EQ(System::getScreenScaleWidth(), 1280);
        EXPECT_DOUBLE_EQ(System::getScreenScaleHeight(), unitsHigh);
    }
}

TEST_F(EngineCore, FileOperationsReportTheirOutcome)
{
    const std::string first = System::getStorageTempPath() + "/first";
    const std::string second = System::getStorageUserPath() + "/second";
    EXPECT_FALSE(System::moveFile(first, second));
    platform::writeFile(first, "bytes");
    EXPECT_TRUE(System::moveFile(first, second));
    EXPECT_EQ(System::getFileSize(second), 5);
    EXPECT_TRUE(System::removeFile(first));
    EXPECT_FALSE(System::removeFile(first));
    EXPECT_EQ(System::getFileSize(first), -1);
}

TEST_F(EngineCore, TheDeviceIdAndSavedRecordsOutliveARestart)
{
    const std::string guid = System::getGuid();
    Dict("a").setInt("flag", 2);
    Dict("a").save();
    Dict("a").setString("text", "unsaved");
    EXPECT_EQ(Dict("a").getString("text"), "unsaved");

    restart({.kind = kPlatformAndroid});
    EXPECT_EQ(System::getGuid(), guid);
    Dict record("a");
    EXPECT_TRUE(record.getBoolean("flag", true));
    record.load();
    EXPECT_FALSE(record.getBoolean("flag", true));
    EXPECT_EQ(record.getString("text"), "");

    platform::writeFile(dataFolder() / "device-id", "damaged");
    restart();
    EXPECT_THAT(System::getGuid(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(System::getGuid(), guid);
}

TEST_F(EngineCore, AnEntryPointPrefersItsHookToTheBus)
{
    struct Listener : Object {};
    std::string heard;
    auto* listener = create<Listener>();
    events().registerListener(
        Event::KeyDown, listener, [&](int key) { heard += fmt::format("bus {} ", key); });
    events().registerListener(
        Event::Timeout, listener, [&](int id) { heard += fmt::format("timer {}", id); });

    event_win_keydown(13);
    systemEventHooks().onWinKeyDown = [&](int key) { heard += fmt::format("hook {} ", key); };
    event_win_keydown(27);
    event_system_timer();
    Dict("SystemTimer").setInt("Id", 0);
    services().callEntry("event_system_timer");
    EXPECT_EQ(heard, "bus 13 hook 27 timer 0");
}

TEST_F(EngineCore, LoadsOnceAndPicksFormatsByFileThenFolder)
{
    loadEngine();
    EXPECT_THAT(log.lines(), testing::ElementsAre("loadEngineCore", "loadEngineUI_END", "loadEngine_end"));
    EXPECT_EQ(ResImage("a.png").getFilter(), kFilterLinear);
    g_ResConfig->FormatFileMap["bg/a.png"] = kRGBA4444;
    g_ResConfig->FormatFolderMap["bg/"] = kRGB565;
    EXPECT_EQ(ResImage("bg/a.png").getFormat(), kRGBA4444);
    EXPECT_EQ(ResImage("hall/bg/b.png").getFormat(), kRGB565);
    EXPECT_EQ(ResImage("b.png").getFormat(), kRGBA8888);
    *g_ResConfig = engineConfig::resConfig();
    EXPECT_EQ(ResImage("bankrupt/img_chips.png").getFormat(), kRGBGray);
}

TEST_F(EngineCore, TextTablesFallBackFromTheLanguageToThePlainName)
{
    const auto put = [&](const std::string& name, std::string_view text) {
        platform::writeFile(dataFolder() / "update/texts" / name, text);
    };
    put("menu_zw.json", R"({"ok": "好"})");
    put("menu_en.json", "os.exit()");
    put("menu.json", R"({"ok": "OK"})");

    GameString::load("menu");
    EXPECT_EQ(GameString::get("ok"), "好");
    GameString::load("menu", "en");
    EXPECT_EQ(GameString::get("ok"), "OK");
    EXPECT_EQ(GameString::get("cancel"), std::nullopt);
    EXPECT_THROW(GameString::load("none"), std::logic_error);

    EXPECT_EQ(GameString::convert2UTF8("\xBA\xC3"), "好");
    EXPECT_EQ(GameString::convert2UTF8("\xBA"), "\xBA");
}

TEST_F(EngineCore, TheFrameRateLineShowsOnceHoweverOftenItIsStarted)
{
    engine::show_fps("1069");
    engine::show_fps("1070");
    advance(1300);
    EXPECT_THAT(texts(), testing::ElementsAre("60fps 0ts 1M 1Anim version:1069"));
    EXPECT_EQ(System::getTickTime(), 1300);
}

} // namespace
} // namespace gamehall
