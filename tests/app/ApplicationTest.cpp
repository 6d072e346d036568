#include "app/Application.h"

#include "Rivulon/actions/Actions.h"
#include "VeskEngine/core/Dict.h"
#include "VeskEngine/core/Socket.h"
#include "VeskEngine/core/System.h"
#include "VeskEngine/core/SystemEvent.h"
#include "VeskEngine/core/Timer.h"
#include "VeskEngine/ui/Text.h"
#include "app/FrameLoop.h"
#include "hall/gameData/DataManager.h"
#include "platform/Workers.h"
#include "platform/audio/Audio.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/storage/FileIo.h"
#include "support/AppFixture.h"
#include "support/TcpPeer.h"
#include "support/TempFolder.h"

#include <sstream>

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using testing::ElementsAre;

/// Shows a text, and runs a step half a second later.
struct Screen : Text {
    Screen(const std::string& text, Callback<void(Screen&)> later)
        : Text(text)
    {
        setPos(100, 50);
        timer.once(500, [this, later] { later(*this); });
    }
    Timer timer;
};

struct Runs : AppFixture {
    Driver& run(Callback<void(Screen&)> later, Options options = {})
    {
        const auto show = [](const std::string& text, Callback<void(Screen&)> step) {
            System::setLayoutWidth(1280);
            System::setLayoutHeight(720);
            create<Screen>(text, step);
        };
        return start(options,
            {.start = [=](const Settings&) { show("hall", later); },
                .startError = [=, this](
                                  const Settings&) { show(System::getScrError().value(), onErrorScreen); }});
    }

    std::vector<std::string> answers(const std::string& commands)
    {
        std::istringstream input(commands);
        std::stringstream output;
        driver().serve(input, output);
        std::vector<std::string> lines;
        for (std::string line; std::getline(output, line);)
            lines.push_back(line);
        return lines;
    }

    Callback<void(Screen&)> onErrorScreen;
};

TEST_F(Runs, AnEscapedErrorEndsTheRunAndARestartBeginsClean)
{
    TcpPeer peer;
    onErrorScreen = [] { platform::current().requestRestart(); };
    run([] {
        Dict("left").setInt("over", 1);
        platform::current().workers().post([] { FAIL(); });
        throw std::logic_error("broken, ssid=abc");
    });
    const Driver::Stats fresh = driver().stats();
    create<Socket>("hall", PROTOCOL_TYPE_QE)->open("127.0.0.1", peer.port());

    ASSERT_TRUE(driver().until(600, "broken, ssid=***"));
    EXPECT_FALSE(driver().shows("hall"));
    EXPECT_EQ(Dict("left").getInt("over"), 0);
    EXPECT_EQ(peer.connectionCount(), 1);
    EXPECT_FALSE(peer.isConnected());

    ASSERT_TRUE(driver().until(600, "hall"));
    const Driver::Stats again = driver().stats();
    EXPECT_EQ(std::tie(again.drawings, again.resources, again.anims),
        std::tie(fresh.drawings, fresh.resources, fresh.anims));
    EXPECT_EQ(again.errors, 1);
    EXPECT_EQ(System::getScrError(), std::nullopt);
}

TEST_F(Runs, AnErrorOnTheErrorScreenEndsTheApplication)
{
    onErrorScreen = [] { throw std::logic_error("broken too"); };
    run([] { throw std::logic_error("broken"); }).wait(5000);
    EXPECT_FALSE(driver().application().isRunning());
    EXPECT_TRUE(driver().application().hasFailed());
}

TEST_F(Runs, KeysTakeThePathOfThePlatform)
{
    const std::pair<PlatformKind, std::string_view> cases[] = {
        {kPlatformWin32, "win:27 win:38 win:38 "},
        {kPlatformAndroid,
            "onAndroidKeyDown:4 onAndroidKeyUp:4 onAndroidKeyDown:19 onKeyLongPress:19 "
            "onAndroidKeyDown:19 "},
        {kPlatformIOS,
            "onAppleTVKeyDown:4 onAndroidKeyUp:4 onAppleTVKeyDown:19 onKeyLongPress:19 "
            "onAppleTVKeyDown:19 "},
    };
    for (const auto& [kind, expected] : cases) {
        std::string heard;
        run({}, {.platform = kind});
        systemEventHooks().onWinKeyDown = [&](int key) { heard += fmt::format("win:{} ", key); };
        for (const std::string_view entry :
            {"onAndroidKeyDown", "onAppleTVKeyDown", "onAndroidKeyUp", "onKeyLongPress"}) {
            platform::current().setEntry(entry, [&, entry] {
                const Dict record(entry == "onKeyLongPress" ? entry : "AndroidKeyDown");
                heard += fmt::format("{}:{} ", entry, record.getInt("keyCode"));
            });
        }
        driver().key("back");
        for (const int held : {platform::kDesktopUp, platform::kDesktopUp, platform::kDesktopEnter})
            driver().application().input(platform::KeyInput{.code = held, .repeat = true});
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(Runs, RawTouchesNameTheDrawingUnderTheFingerOnceTheyAreSwitchedOn)
{
    run({}, {.width = 1920, .height = 1080});
    auto* target = create<Text>("touch me");
    target->setEventTouch([] {});
    std::vector<int> heard;
    systemEventHooks().onRawTouch = [&](FingerAction, double, double, int id) { heard.push_back(id); };
    for (const bool enabled : {false, true}) {
        System::setEventTouchRawEnable(enabled);
        driver().application().input(platform::TouchInput{kFingerDown, {10, 10}});
        driver().application().input(platform::TouchInput{kFingerUp, {900, 900}});
    }
    EXPECT_THAT(heard, ElementsAre(static_cast<int>(target->getID()), 0));
}

TEST_F(Runs, TheDriverAnswersEachLineInLayoutUnits)
{
    run([](Screen& screen) { screen.setText("two words"); }, {.width = 1920, .height = 1080});
    const auto shot = dataFolder() / "a shot.png";
    EXPECT_THAT(answers("texts\nuntil 499 two words\nuntil 1 two words\r\nshot " + shot.string()),
        ElementsAre(R"({"ok":true,"texts":[{"text":"hall","x":100,"y":50}]})", R"({"ok":false})",
            R"({"ok":true})", R"({"ok":true})"));
    EXPECT_TRUE(platform::isFile(shot));

    driver().wait(10'000);
    const Json stats = driver().execute("stats");
    EXPECT_EQ(stats["framesDrawn"], 2);
    EXPECT_EQ(stats["scene"], nullptr);

    for (const auto bad : {"", "dance", "key", "key x", "wait", "wait -1", "wait nan", "wait 1e99", "until 5",
             "shot", "shot /no/such/folder.png", "\xFF"}) {
        const Json answer = driver().execute(bad);
        EXPECT_TRUE(answer["ok"] == false && answer.contains("error")) << bad;
    }
    EXPECT_EQ(System::getTickTime(), 10'500);
}

TEST_F(Runs, TheDriverStopsWhenTheProgramExits)
{
    run([] { platform::current().requestExit(); });
    EXPECT_THAT(answers("wait 1000000\nstats\n"), ElementsAre(R"({"ok":true})"));
    EXPECT_FALSE(driver().application().hasFailed());
}

TEST_F(Runs, TheLoopMaySleepUntilTheNextTimerButNotThroughAMovement)
{
    Ref<Screen> screen;
    run([&](Screen& shown) { screen = &shown; }).wait(200);
    const platform::Animator& animator = platform::current().renderer().animator();
    EXPECT_NEAR(animator.quietTime(), 300, 0.01);

    driver().wait(300);
    screen->runAction(FadeOut::create({.time = 1000}));
    driver().wait(100);
    EXPECT_EQ(animator.quietTime(), 0);
}

TEST_F(Runs, TheFrameLoopRunsTimersOnTheRealClockUntilTheExit)
{
    Timer timer;
    const auto exitSoon = [&](const Settings&) {
        timer.once(400, [] { platform::current().requestExit(); });
    };
    Application application(
        {.dataFolder = dataFolder(), .mute = true}, Application::Mode::Window, {.start = exitSoon});
    FrameLoop(application).run();
    EXPECT_GE(application.platform().clock().nowMs(), 400);
    EXPECT_FALSE(application.hasFailed());
}

/// The built-in server answers the login, and the requests that follow it, within the frame that sends it.
TEST(FirstFrame, ShowsTheGuestLoggedIntoTheHall)
{
    const TempFolder folder;
    Application application(
        {.dataFolder = folder.path(), .mute = true, .seed = 1}, Application::Mode::Stepped);
    FrameLoop loop(application);
    application.platform().clock().advance(platform::Clock::kFrame);
    loop.runFrame();
    EXPECT_THAT(application.platform().renderer().visibleTexts(),
        testing::Contains(testing::Field(&platform::VisibleText::text, "10,000")));
    EXPECT_FALSE(g_DataManager->getRoomList().empty());
}

/// A minute in a window: the start, a quick start and a few hands.
void playAMinute(Application& application)
{
    FrameLoop loop(application);
    for (int frame = 1; frame <= 60 * 60; ++frame) {
        application.platform().clock().advance(platform::Clock::kFrame);
        loop.runFrame();
        // Enter takes the quick start, and then the hall's or the table's first choice.
        if (frame % 600 == 0)
            application.input(platform::KeyInput{.code = platform::kDesktopEnter});
    }
}

/// What the terminal shows of such a minute.
std::string terminalOfAMinuteOfPlay(Options options)
{
    testing::internal::CaptureStderr();
    {
        Application application(std::move(options), Application::Mode::Stepped);
        playAMinute(application);
    }
    return testing::internal::GetCapturedStderr();
}

TEST(Sound, NoFrameOfAHandReadsTheFileOfAnEffectThatItPlays)
{
    const TempFolder folder;
    // Before the application, which still plays as it ends.
    std::vector<std::string> played;
    std::vector<std::string> readInFrames;
    Application application({.dataFolder = folder.path(), .seed = 1}, Application::Mode::Stepped);
    platform::Audio& audio = application.platform().audio();
    audio.setObserver([&](const std::string& file) { played.push_back(file); });
    // With other work on the disk, the first chip sound once kept its frame waiting some 27 ms.
    audio.setReadObserver([&](const std::string& file) {
        if (file.find("texas/effect") != std::string::npos)
            readInFrames.push_back(file);
    });
    playAMinute(application);
    for (const std::string_view sound : {"dealcard", "movechips", "hurry", "voices/"})
        EXPECT_THAT(played, testing::Contains(testing::HasSubstr(sound))) << sound;
    EXPECT_THAT(readInFrames, testing::IsEmpty());
}

TEST(Terminal, APlayerSeesOnlyWhatNeedsTheirAttentionAndTheDebugLevelShowsTheRest)
{
    const TempFolder folder;
    platform::writeFile(folder.path() / "debug.json", R"({"project": {"DEBUG": 1}})");
    EXPECT_EQ(terminalOfAMinuteOfPlay({.dataFolder = folder.path() / "quiet", .seed = 1}), "");

    const std::string everything = terminalOfAMinuteOfPlay(
        {.settingsFile = folder.path() / "debug.json", .dataFolder = folder.path() / "debug", .seed = 1});
    EXPECT_THAT(everything, testing::HasSubstr("TVSocket: received 0x3006"));
}

} // namespace
} // namespace gamehall
