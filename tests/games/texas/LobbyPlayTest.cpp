// The lobby and the room's dialogs in the whole application, worked with the keys of the remote.
#include "VeskEngine/core/EventDispatcher.h"
#include "hall/common/php/PHPCMD.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/gameData/UserInfo.h"
#include "support/TableFixture.h"

#include <algorithm>

namespace gamehall {
namespace {

class PokerLobby : public TableFixture {
protected:
    void openLobby(Setup setup = {})
    {
        startInHall(std::move(setup));
        press({"right", "enter"});
        ASSERT_EQ(scene(), "TexasMainEnScene");
    }

    /// The text that is drawn next after a label.
    std::string valueOf(std::string_view label)
    {
        const Screen screen = driver().texts();
        const auto found = std::ranges::find(screen, label, &Driver::ScreenText::text);
        return screen.end() - found > 1 ? found[1].text : "";
    }

    /// Back, and Enter if the room asks whether to give the hand up.
    void leaveTable()
    {
        press({"back"});
        if (dialog() == "TexasRoomDialog")
            press({"enter"});
        ASSERT_EQ(scene(), "TexasMainEnScene");
    }

    /// Loses every chip on the table, and waits until the dealer has stood the guest up.
    void goBroke(int64_t coins)
    {
        sitDown({.coins = coins,
            .stackDeck = stacked(
                {.own = "7c 2d", .others = "As Ah Ks Kh Qs Qh Js Jh Ts Th", .board = "Ad Kd 9c 5c 4h"})});
        const auto isStanding = [this] { return guest().seat == server::Table::kNoSeat; };
        // A ladder that is full of raises has no all-in, so it may take more than one turn.
        while (driver().until(kHandMs, [&] { return isStanding() || isOwnTurn(); }) && !isStanding())
            allIn();
        ASSERT_TRUE(isStanding());
        driver().wait(3000);
    }
};

TEST_F(PokerLobby, TheGridLeadsToTheChosenLevel)
{
    openLobby();
    for (const char* text : {"Quick Start", "Beginner", "Blinds 10 / 20", "Min. 200 coins", "High Roller"})
        EXPECT_TRUE(shows(text)) << text;
    EXPECT_FALSE(shows("|"));

    // The edges hold the focus.
    press({"left", "down", "down", "right", "right", "right", "up"});
    press({"enter"});
    waitUntilSeated();
    EXPECT_EQ(dealer().level().name, "Casual");
}

TEST_F(PokerLobby, TheToolbarTakesTheFocusAndHandsItBackToTheSameTile)
{
    openLobby();
    press({"right", "up"});
    EXPECT_TRUE(driver().until(1000, "Feedback"));
    press({"down"});
    driver().wait(500);
    // Past "Sounds", "About" and "Profile", the last entries of the menu.
    press({"down", "down", "down", "down"});
    EXPECT_FALSE(shows("Feedback"));
    press({"enter"});
    waitUntilSeated();
    EXPECT_EQ(dealer().level().name, "Beginner");
}

TEST_F(PokerLobby, BackGivesTheHallItsFocusFromTheGridAndFromTheToolbar)
{
    openLobby();
    const Driver::Stats first = driver().stats();
    for (const char* key : {"down", "up"}) {
        press({key, "back"});
        EXPECT_EQ(scene(), "HallScene");
        driver().wait(1000);
        EXPECT_FALSE(shows("Feedback"));
        press({"enter"});
        ASSERT_EQ(scene(), "TexasMainEnScene");
    }
    EXPECT_EQ(driver().stats().listeners, first.listeners);
    EXPECT_EQ(driver().stats().drawings, first.drawings);
}

TEST_F(PokerLobby, ALevelBeyondTheCoinsIsRefused)
{
    openLobby({.coins = 19'999});
    press({"down", "right", "enter"});
    EXPECT_TRUE(shows("This table needs 20,000 coins"));
    EXPECT_TRUE(shows("OK"));
    EXPECT_EQ(scene(), "TexasMainEnScene");
}

TEST_F(PokerLobby, TilesFollowTheLevelListAndThoseWithoutALevelAreClosed)
{
    openLobby();
    const auto receive = [this](const Json& reply) {
        inApp([&] { events().dispatch(PHPCMD::PHP_GAME_LEVEL_LIST, reply); });
    };
    receive({{"status", 1}});
    EXPECT_TRUE(shows("High Roller"));

    receive({{"info",
        {{"levels", {{"1", {{"levelname", "Open house"}, {"base_chip", 5}, {"min_money", -1}}}}}}}});
    EXPECT_TRUE(shows("Open house"));
    EXPECT_TRUE(shows("No minimum"));
    EXPECT_FALSE(shows("High Roller"));
    press({"down", "enter"});
    EXPECT_TRUE(shows("Coming soon."));
    EXPECT_EQ(scene(), "TexasMainEnScene");
}

TEST_F(PokerLobby, LeavingSumsTheVisitUpOverTheLobby)
{
    sitDown({.stackDeck = stacked({.own = "Ks Kh"})});
    finishHand();
    leaveTable();
    ASSERT_EQ(dialog(), "RedPacketAccountDialog");
    EXPECT_TRUE(shows("Result"));
    EXPECT_EQ(valueOf("Hands played: "), "1");
    EXPECT_EQ(valueOf("Win rate: "), "100%");
    EXPECT_GT(g_UserInfo->getMoney(), 10'000);
    EXPECT_TRUE(shows(ToolsUtil::skipMoney(g_UserInfo->getMoney())));

    // Had the arrow got through, Enter would ask for a level that the guest cannot afford.
    press({"down", "right", "enter"});
    EXPECT_EQ(dialog(), "");
    press({"enter"});
    waitUntilSeated();
}

TEST_F(PokerLobby, LeavingBeforeAHandShowsNoSettlement)
{
    startInHall();
    press({"enter"});
    leaveTable();
    EXPECT_EQ(dialog(), "");
    press({"back"});
    EXPECT_EQ(scene(), "HallScene");
}

TEST_F(PokerLobby, TheStatusBarOpensTheHandChart)
{
    sitDown();
    fold();
    focusStatusBar(2);
    for (const char* closingKey : {"enter", "back"}) {
        press({"enter"});
        EXPECT_TRUE(shows("Four of a Kind"));
        press({"left", closingKey});
        EXPECT_EQ(dialog(), "");
        EXPECT_EQ(scene(), "TexasRoomScene");
    }
}

TEST_F(PokerLobby, EnterOnASeatShowsWhatTheDealerKnowsOfItsPlayer)
{
    sitDown({.stackDeck = stacked({.own = "Ks Kh"})});
    finishHand();
    press({"enter"});
    ASSERT_EQ(dialog(), "PlayerInfoDialog");
    EXPECT_EQ(valueOf("Name:"), guest().account->nick);
    EXPECT_EQ(valueOf("ID:"), std::to_string(guest().account->mid));
    EXPECT_EQ(valueOf("Record:"), "1 won, 0 lost");
    EXPECT_EQ(valueOf("Best win:"), std::to_string(guest().account->record.maxWin));

    press({"back", "right", "enter"});
    const int nextSeat = (guest().seat + 1) % server::Table::kSeatCount;
    const auto neighbour = std::ranges::find(dealer().members(), nextSeat, &server::Table::Member::seat);
    EXPECT_EQ(valueOf("Name:"), neighbour->account->nick);
    EXPECT_FALSE(shows("ID:"));
}

TEST_F(PokerLobby, AGuestWhoWentBrokeBuysInAgainAndPlaysOn)
{
    goBroke(10'000);
    press({"enter"});
    ASSERT_EQ(dialog(), "BuyChipsDialogDialog");
    EXPECT_TRUE(shows("Your coins: 8000"));
    press({"right", "right", "left"});
    driver().key("enter");
    ASSERT_TRUE(driver().until(1000, [this] { return guest().seat != server::Table::kNoSeat; }));
    EXPECT_EQ(guest().chips, 2'200);

    waitForTurn();
    finishHand();
}

TEST_F(PokerLobby, AGuestWithNothingLeftGetsTheSubsidyInTheLobby)
{
    goBroke(500);
    press({"enter"});
    ASSERT_EQ(dialog(), "BuyChipsDialogDialog");
    press({"right", "enter"});
    EXPECT_EQ(dialog(), "BuyChipsDialogDialog");
    press({"back"});

    leaveTable();
    EXPECT_EQ(valueOf("Win rate: "), "0%");
    press({"back", "enter"});
    ASSERT_EQ(dialog(), "BankruptDialog");
    press({"enter"});
    ASSERT_TRUE(driver().until(5000, [this] { return dialog().empty() && shows("2,500"); }));
    press({"enter"});
    waitUntilSeated();
}

} // namespace
} // namespace gamehall
