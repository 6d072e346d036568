#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/core/System.h"
#include "faults/Campaign.h"
#include "platform/Platform.h"
#include "platform/input/ImeEditor.h"
#include "platform/storage/FileIo.h"
#include "server/PracticeServer.h"
#include "support/AppFixture.h"

#include <fmt/ranges.h>

namespace gamehall {
namespace {

constexpr std::string_view kKeys[] = {"up", "down", "left", "right", "enter", "menu", "back"};
constexpr const char* kPlatformNames[] = {"desktop", "android", "ios"};
constexpr std::string_view kDeliberateRestart = "切换地址需要重新启动游戏";

/// Somebody who presses keys at random, in moods: even odds would leave every table before its first deal.
class RandomKeys : public AppFixture, public testing::WithParamInterface<PlatformKind> {
protected:
    void launch()
    {
        const int64_t coins = campaign.pick(std::array{10'000, 10'000, 0, 150, 250, 3'000'000});
        // A debugging build has the screen that changes the environment.
        const platform::Path settings = dataFolder() / "settings.json";
        platform::writeFile(settings, toJsonText({{"project", {{"DEBUG", campaign.below(3) == 0 ? 1 : 0}}}}));
        start({.settingsFile = settings, .platform = GetParam(), .seed = campaign.below(1'000'000)},
            {.prepareServer = [coins](server::Hall::Options& rules) { rules.startingCoins = coins; }});
        driver().hurry();
        m_restarts = 0;
    }

    void changeMood()
    {
        m_keys = {"enter"};
        for (const std::string_view key : kKeys)
            m_keys.insert(m_keys.end(), campaign.pick(std::array{0, 1, 1, 2, 4}), key);
        m_longestWaitMs = campaign.pick(std::array{1, 100, 100, 400, 400, 2000});
    }

    void pressAnyKey()
    {
        const bool closesDialog = (driver().stats().dialog || typing()) && campaign.below(6) == 0;
        driver().key(closesDialog ? "back" : campaign.pick(m_keys));
        driver().wait(campaign.below(m_longestWaitMs));
        if (campaign.below(500) == 0)
            driver().application().practiceServer()->dropConnections();
    }

    bool isRunning() { return driver().application().isRunning(); }

    /// The error screen is in order only as the way to restart after a change of environment.
    void checkForErrors()
    {
        ASSERT_FALSE(driver().application().hasFailed());
        if (driver().application().errorCount() > m_restarts) {
            ASSERT_EQ(System::getScrError(), kDeliberateRestart);
            ++m_restarts;
        }
    }

    const platform::ImeEditor& editor() { return driver().application().platform().ime(); }
    bool typing() { return isRunning() && editor().isOpen(); }
    std::string screen()
    {
        const Driver::Stats stats = driver().stats();
        return stats.scene.value_or("no scene") + (stats.dialog ? " with " + *stats.dialog : "")
            + (typing() ? " typing" : "");
    }
    /// While the editor is open, the focus on its keyboard and what has been typed.
    std::string focus()
    {
        const int entry = g_KeyManager ? g_KeyManager->getCurEntry() : 0;
        if (!typing())
            return fmt::format("{}", entry);
        const platform::ScreenKeyboard& keys = editor().keyboard();
        return fmt::format("{} at {},{} of {} after \"{}\"", entry, keys.focusedRow(), keys.focusedKey(),
            static_cast<int>(keys.layout()), editor().text());
    }

    /// Whether some key moves the focus or changes the screen, at the latest once every request has timed
    /// out.
    bool someKeyLeadsOn()
    {
        constexpr int kPauseMs = 350;
        constexpr int kPatienceMs = 60'000;
        const auto hasMovedOn = [this, before = std::pair(screen(), focus())] {
            return !isRunning() || std::pair(screen(), focus()) != before;
        };
        for (const int patience : {0, kPatienceMs}) {
            if (driver().until(patience, hasMovedOn))
                return true;
            for (const std::string_view key : kKeys) {
                driver().key(key);
                if (driver().until(kPauseMs, hasMovedOn) || !isRunning())
                    return true;
            }
        }
        return false;
    }

    /// Back alone would lead on from a scene that has lost its focus, but nothing could be played there.
    bool focusReturns()
    {
        constexpr int kTransitionMs = 2000;
        return driver().until(kTransitionMs, [this] {
            const Driver::Stats stats = driver().stats();
            return (g_KeyManager && g_KeyManager->getCurEntry() != 0) || stats.dialog || !stats.scene;
        });
    }

    std::vector<std::string> texts()
    {
        std::vector<std::string> texts;
        std::ranges::transform(driver().texts(), std::back_inserter(texts), &Driver::ScreenText::text);
        return texts;
    }

    Campaign campaign{120};

private:
    std::vector<std::string_view> m_keys;
    int m_longestWaitMs = 0;
    int m_restarts = 0;
};

TEST_P(RandomKeys, NeverCrashAndNeverLeadIntoADeadEnd)
{
    constexpr int kKeysInAMood = 30;
    constexpr int kKeysInASession = 1000;
    std::map<std::string, int> keysByScreen;
    launch();
    for (int key = 0; key < campaign.size; ++key) {
        SCOPED_TRACE(fmt::format("key {} on {}", key, screen()));
        ++keysByScreen[screen()];
        if (key % kKeysInAMood == 0) {
            changeMood();
            ASSERT_TRUE(focusReturns()) << fmt::format("{}", texts());
            ASSERT_TRUE(someKeyLeadsOn()) << fmt::format("focus {}, {}", focus(), texts());
        }
        pressAnyKey();
        ASSERT_NO_FATAL_FAILURE(checkForErrors());
        ASSERT_EQ(driver().stats().missingAssets, 0);
        if (!isRunning() || campaign.below(kKeysInASession) == 0)
            launch();
    }
    fmt::print("Keys by screen: {}\n", keysByScreen);
}

INSTANTIATE_TEST_SUITE_P(, RandomKeys, testing::Values(kPlatformWin32, kPlatformAndroid, kPlatformIOS),
    [](const auto& info) { return kPlatformNames[info.index]; });

} // namespace
} // namespace gamehall
