// Keys pressed faster than the screens change, where the lobby's toolbar hands the focus on, through the
// driver on every key path.
#include "Rivulon/TVHandler/KeyManager.h"
#include "support/TableFixture.h"

namespace gamehall {
namespace {

constexpr const char* kPlatformNames[] = {"desktop", "android", "ios"};

/// A key, and the time until the next one.
struct Press {
    std::string_view key;
    int waitMs = 0;
};

class FastKeys : public TableFixture, public testing::WithParamInterface<PlatformKind> {
protected:
    static int focus() { return g_KeyManager->getCurEntry(); }

    void fast(const std::vector<Press>& presses)
    {
        for (const Press& press : presses) {
            driver().key(press.key);
            driver().wait(press.waitMs);
        }
        driver().wait(3000);
    }

    /// The lobby as a table leaves the guest there: over a hall that is new and has never heard a key.
    void openLobbyFromATable()
    {
        startInHall({.options = {.platform = GetParam()}});
        press({"enter"});
        waitUntilSeated();
        leaveTable();
        ASSERT_EQ(scene(), "TexasMainEnScene");
    }

    void leaveTable()
    {
        press({"back"});
        if (dialog() == "TexasRoomDialog")
            press({"enter"});
    }

    /// The exchange, opened from its menu in the toolbar, gives the focus back to the menu's first entry, and
    /// leaves that entry behind on the focus's way back as well.
    void visitTheExchange()
    {
        press({"up", "right", "right", "down", "enter"});
        ASSERT_EQ(scene(), "ExchangeScene");
        press({"menu", "up", "down", "back"});
        ASSERT_EQ(scene(), "TexasMainEnScene");
    }

    /// The focus is somewhere, and no arrow loses it.
    void expectALiveFocus()
    {
        ASSERT_NE(focus(), 0);
        for (const std::string_view arrow : {"up", "down", "left", "right", "down"}) {
            press({arrow});
            EXPECT_NE(focus(), 0) << arrow;
        }
    }
};

// As fast as a thumb presses them, from the first entry of the exchange's menu.

TEST_P(FastKeys, RightEnterAndBackAtOnceOnTheToolbarLeaveTheHallAFocus)
{
    openLobbyFromATable();
    visitTheExchange();
    fast({{"right"}, {"enter"}, {"back"}});
    EXPECT_EQ(scene(), "HallScene");
    expectALiveFocus();
}

TEST_P(FastKeys, DownFromTheMenuIntoThePageAndBackLeaveTheHallAFocus)
{
    openLobbyFromATable();
    visitTheExchange();
    press({"down", "down"});
    fast({{"down", 36}, {"back"}});
    EXPECT_EQ(scene(), "HallScene");
    expectALiveFocus();
}

TEST_P(FastKeys, PairsPressedAtOnceLeaveTheLobbyAndTheHallAFocus)
{
    const struct {
        std::string_view name;
        /// From the first entry of the exchange's menu.
        std::vector<std::string_view> path;
        std::vector<Press> pair;
    } pairs[] = {
        {"an entry and Back", {"down"}, {{"enter"}, {"back"}}},
        {"Down into the page and Back", {"down", "down"}, {{"down"}, {"back"}}},
        {"Menu and Back", {}, {{"menu"}, {"back"}}},
        {"a table and Back", {"down", "down", "down"}, {{"enter"}, {"back"}}},
    };
    for (const auto& [name, path, pair] : pairs) {
        SCOPED_TRACE(name);
        openLobbyFromATable();
        visitTheExchange();
        for (const std::string_view key : path)
            press({key});
        fast(pair);
        if (scene() == "TexasRoomScene")
            leaveTable();
        // Where the pair has left the lobby running, it is left from the toolbar.
        if (scene() == "TexasMainEnScene") {
            expectALiveFocus();
            press({"up", "back"});
        }
        EXPECT_EQ(scene(), "HallScene");
        expectALiveFocus();
    }
}

INSTANTIATE_TEST_SUITE_P(, FastKeys, testing::Values(kPlatformWin32, kPlatformAndroid, kPlatformIOS),
    [](const auto& info) { return kPlatformNames[info.index]; });

} // namespace
} // namespace gamehall
