// The campaigns that play poker: cut connections, hand after hand, and the log of it all.
#include "Rivulon/api/Director.h"
#include "faults/Campaign.h"
#include "games/texas/room/poker/Poker.h"
#include "hall/common/util/ToolsUtil.h"
#include "platform/storage/FileIo.h"
#include "support/Footprint.h"
#include "support/TableFixture.h"

#include <span>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace gamehall {
namespace {

using server::Reply;
using testing::HasSubstr;

class CutConnection : public TableFixture {
protected:
    using Cards = std::map<PokerWay, int>;

    /// Sits down to the same hand each time. Its packet number `cut`, from 1, is the last to arrive; the
    /// connection swallows `lost` more before it breaks.
    void sitDownFor(int cut, int lost)
    {
        // Everybody stays in, so that the hand has all its streets.
        sitDown({.options = {.seed = campaign.seed},
            .stackDeck = stacked({"As Ah", "Ks Kh Qs Qh Js Jh Ts Th 9s 9h", "2c 3d 7c 8d 4h"})});
        driver().hurry();
        packets = 0;
        rejoined = false;
        practiceServer().setTap([this, cut, lost](wire::Packet& packet) {
            rejoined |= Reply{packet.command} == Reply::Snapshot;
            if (rejoined || (packets == 0 && Reply{packet.command} != Reply::HandStart))
                return true;
            if (++packets > cut && packets <= cut + lost)
                packet = server::packet(Reply::Heartbeat).packet();
            return packets != cut + lost;
        });
    }

    static void collectCards(const DrawingBase& node, Cards& cards)
    {
        if (!node.getVisible())
            return;
        if (const auto* card = dynamic_cast<const Poker*>(&node);
            card && card->getWay() != PokerWay::NORMAL_CARD)
            cards[card->getWay()] = card->getCardType() * 16 + card->getCardValue();
        for (const DrawingBase* child : node.getChildren())
            collectCards(*child, cards);
    }

    void expectTheDealersTable()
    {
        const server::Hand& hand = dealer().hand().value();
        const server::HoleCards hole = hand.player(guest().seat).hole;
        Cards dealt{{PokerWay::HAND_POKER_LEFT, hole[0]}, {PokerWay::HAND_POKER_RIGHT, hole[1]}};
        for (int position = 0; const server::Card card : hand.board())
            dealt[PokerWay{++position}] = card;
        Cards shown;
        collectCards(*g_Director->getRunningScene(), shown);
        EXPECT_EQ(shown, dealt);
        EXPECT_EQ(chipsShown(driver().texts(), guest().seat), dealersChips());
        EXPECT_TRUE(shows("Pot: " + ToolsUtil::formatMoney(hand.chipsAtStake())));
    }

    Campaign campaign{1};
    int packets = 0;
    bool rejoined = false;
};

TEST_F(CutConnection, ThePlayerIsBackWithTheDealersChipsAndCards)
{
    constexpr int kAnimationsMs = 1000;
    sitDownFor(0, 0);
    ASSERT_TRUE(driver().until(kHandMs, [this] {
        if (isAskedToAct())
            driver().key("enter");
        return dealer().handsPlayed() > 0;
    }));
    const int packetsInHand = packets;
    const int offset = campaign.below(packetsInHand);
    fmt::print("{} cuts in a hand of {} packets\n", campaign.size, packetsInHand);

    for (int round = 0; round < campaign.size; ++round) {
        const int cut = 1 + (offset + round) % packetsInHand;
        // Once every packet has had its clean cut, the connection falls silent first.
        const int lost = round < packetsInHand ? 0 : 1 + campaign.below(packetsInHand / 2);
        SCOPED_TRACE(fmt::format("cut after packet {}, {} lost", cut, lost));
        sitDownFor(cut, lost);
        // Each turn after the cut, up to the first of the next hand.
        for (bool isLast = false; !isLast; checkOrCall()) {
            ASSERT_NO_FATAL_FAILURE(waitForTurn());
            driver().wait(kAnimationsMs);
            if (rejoined)
                expectTheDealersTable();
            isLast = rejoined && dealer().handsPlayed() > 0;
        }
        EXPECT_EQ(driver().stats().errors, 0);
    }
}

class ManyHands : public TableFixture {
protected:
    using Counts = std::map<std::string, size_t>;
    /// Banners and toasts have gone by then.
    static constexpr int kCalmMs = 10'000;

    /// Any button of the panel but the highest raises, which would soon cost all the chips.
    void playAnyButton()
    {
        const int choice = campaign.below(8);
        choice < 3 ? fold() : choice < 7 ? checkOrCall() : raise(1 + campaign.below(3));
    }

    void buyInAgain()
    {
        ASSERT_TRUE(driver().until(kHandMs, [this] { return guest().seat == server::Table::kNoSeat; }));
        driver().wait(1000);
        press({"enter", "enter"});
        ASSERT_NE(guest().seat, server::Table::kNoSeat);
    }

    void leaveTable()
    {
        for (int tries = 0; tries < 3 && (scene() != "TexasMainEnScene" || !dialog().empty()); ++tries)
            press({dialog() == "TexasRoomDialog" ? "enter" : "back"});
        driver().wait(kCalmMs);
    }

    /// No two deals are quite alike, and the views keep some things that they make at their first use. A
    /// leak, though, lifts even the least of the last counts above all of the first half.
    static void expectNoGrowth(const std::vector<Counts>& afterDeals)
    {
        constexpr size_t kEnoughHands = 100;
        for (const auto& [name, first] : afterDeals.front()) {
            std::vector<size_t> counts;
            for (const Counts& each : afterDeals)
                counts.push_back(each.at(name));
            const std::span all(counts);
            const size_t early = std::ranges::max(all.first(all.size() / 2 + 1));
            const size_t late = std::ranges::min(all.last(all.size() / 10 + 1));
            EXPECT_TRUE(late <= early || (all.size() < kEnoughHands && name != "listeners")) << name;
            fmt::print("{}: {} at first, up to {} in the first half, {} to {} in the last tenth\n", name,
                first, early, late, std::ranges::max(all.last(all.size() / 10 + 1)));
        }
    }

    Campaign campaign{2};
};

TEST_F(ManyHands, TheChipsStayTheDealersAndNothingGrows)
{
    // At the lowest table, where these coins last.
    startInHall({.options = {.seed = campaign.seed}, .coins = 1'000'000});
    driver().hurry();
    press({"right", "enter"});
    driver().wait(kCalmMs);
    const Counts inLobby = footprint();
    press({"right", "enter"});
    waitUntilSeated();
    ASSERT_EQ(dealer().level().id, server::kLevels[0].id);

    std::vector<Counts> afterDeals;
    while (dealer().handsPlayed() < campaign.size) {
        const int hands = dealer().handsPlayed();
        ASSERT_TRUE(driver().until(kHandMs, [this] { return dealer().openTurn().has_value(); }));
        afterDeals.push_back(footprint());
        const auto isOver = [&] { return dealer().handsPlayed() > hands; };
        while (driver().until(kHandMs, [&] { return isOver() || isAskedToAct(); }) && !isOver())
            playAnyButton();
        expectTheDealersChips();
        ASSERT_FALSE(HasFailure());
        if (guest().chips == 0)
            buyInAgain();
    }

    expectNoGrowth(afterDeals);

    leaveTable();
    EXPECT_EQ(footprint(), inLobby);
}

using DebugLog = TableFixture;

TEST_F(DebugLog, HoldsNoSessionIdAndNoKey)
{
    Campaign campaign(1);
    const std::string roomKey = "5ec2e75ec2e75ec2e75ec2e75ec2e700";
    const std::string reportKey = "a-secret-of-ours";
    const TempFolder folder;
    const platform::Path settings = folder.path() / "settings.json";
    platform::writeFile(
        settings, toJsonText({{"project", {{"DEBUG", 2}}}, {"roomKey", roomKey}, {"reportKey", reportKey}}));

    sitDown({.options = {.settingsFile = settings, .seed = campaign.seed}});
    driver().hurry();
    const server::Account account = *guest().account;
    for (int hand = 0; hand < campaign.size; ++hand) {
        practiceServer().dropConnections();
        fold();
        finishHand();
    }
    press({"back"});
    ASSERT_NE(scene(), "TexasRoomScene");

    std::string written;
    for (const auto& file : std::filesystem::directory_iterator(dataFolder() / "log"))
        written += platform::readFile(file).value_or("");
    ASSERT_THAT(written, HasSubstr("core.login"));
    written += fmt::format("{}", fmt::join(log.lines(), "\n"));
    for (const std::string& secret : {account.ssid, account.guid, roomKey, reportKey}) {
        const size_t at = written.find(secret);
        EXPECT_EQ(at, std::string::npos) << written.substr(written.rfind('\n', at) + 1, 500);
    }
}

} // namespace
} // namespace gamehall
