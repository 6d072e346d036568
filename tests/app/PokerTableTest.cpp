#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/api/Director.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "config/KeysConfig.h"
#include "games/texas/config/KeysConfig.h"
#include "games/texas/room/config/RoomConfig.h"
#include "hall/common/native/NativeCMD.h"
#include "hall/gameData/UserInfo.h"
#include "platform/storage/FileIo.h"
#include "server/Protocol.h"
#include "support/DiskSyncs.h"
#include "support/TableFixture.h"
#include "wire/ParseNumber.h"

#include <cstdio>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace gamehall {
namespace {

using server::Street;

/// A second player: gamehall-drive in a process of its own, connected to the same server.
class OtherClient {
public:
    explicit OtherClient(int port)
    {
        const std::filesystem::path answers = m_folder.path() / "answers";
        mkfifo(answers.c_str(), S_IRUSR | S_IWUSR);
        const std::string command =
            fmt::format("cd '{}' && '{}' --server 127.0.0.1:{} --data-dir data --seed 2 >answers 2>log",
                m_folder.path().string(), (platform::executableFolder() / "gamehall-drive").string(), port);
        m_commands = popen(command.c_str(), "w");
        m_answers.open(answers);
    }
    ~OtherClient() { EXPECT_EQ(pclose(m_commands), 0); }

    Json ask(std::string_view command)
    {
        fmt::print(m_commands, "{}\n", command);
        std::fflush(m_commands);
        std::string line;
        std::getline(m_answers, line);
        return Json::parse(line);
    }

    std::vector<Driver::ScreenText> texts()
    {
        std::vector<Driver::ScreenText> texts;
        const Json answer = ask("texts");
        for (const Json& each : answer["texts"])
            texts.push_back({each["text"], each["x"], each["y"]});
        return texts;
    }

private:
    TempFolder m_folder;
    FILE* m_commands = nullptr;
    std::ifstream m_answers;
};

class PokerTable : public TableFixture {
protected:
    const server::Hand& hand() { return dealer().hand().value(); }
    const server::Hand::Player& ownHand() { return hand().player(guest().seat); }

    void callUntil(Street street)
    {
        for (waitForTurn(); hand().street() < street; waitForTurn())
            checkOrCall();
    }
    bool showsExactly(const std::string& text)
    {
        return std::ranges::count(driver().texts(), text, &Driver::ScreenText::text) > 0;
    }

    /// Sits down and follows the host's activity jumps, half a second apart (an empty one is none), to
    /// `screen`; the server then holds the player at no table and has the coins that the client shows.
    void jumpFromTheTable(std::string_view first, std::string_view jump, std::string_view screen)
    {
        sitDown();
        for (const std::string_view request : {first, jump}) {
            if (!request.empty())
                inApp([&] { events().dispatch(NativeCMD::kOnActivityEvent, Json::parse(request)); });
            driver().wait(500);
        }
        ASSERT_TRUE(driver().until(3000, [&] { return scene() == screen; }));
        driver().wait(2000);
        EXPECT_EQ(practiceServer().hall().tableOf(g_UserInfo->getMid()), nullptr);
        EXPECT_EQ(
            practiceServer().hall().accounts().find(g_UserInfo->getMid())->money, g_UserInfo->getMoney());
    }
};

/// Pairs with which the computer players stay in the hand.
constexpr auto kPairs = "Ks Kh Qs Qh Js Jh Ts Th 9s 9h";
constexpr auto kLowBoard = "2c 3d 7c 8d 4h";

/// The seats whose light is on: the seat that has the focus, or none while the focus is elsewhere.
int litSeats(const DrawingBase& node)
{
    if (!node.getVisible())
        return 0;
    int lit = node.getName() == "selectImg";
    for (const DrawingBase* child : node.getChildren())
        lit += litSeats(*child);
    return lit;
}

TEST_F(PokerTable, EachButtonOfThePanelMakesItsBet)
{
    sitDown({.stackDeck = stacked({.own = "As Ah"})});
    EXPECT_TRUE(shows("Blinds: 10/20"));

    fold();
    EXPECT_TRUE(ownHand().folded);
    EXPECT_FALSE(isOwnTurn());
    finishHand();
    EXPECT_EQ(guest().chips, 2000);

    waitForTurn();
    EXPECT_TRUE(shows("Call 20"));
    checkOrCall();
    EXPECT_EQ(ownHand().roundBet, 20);
    callUntil(Street::Flop);
    EXPECT_TRUE(shows("One pair"));
    EXPECT_TRUE(shows(fmt::format("Pot: {}", hand().chipsAtStake())));
    finishHand();

    raise(2);
    EXPECT_EQ(ownHand().roundBet, 60);
    finishHand();

    waitForTurn();
    const int64_t largestRaise = dealer().openTurn()->maxRaise;
    allIn();
    EXPECT_EQ(ownHand().roundBet, largestRaise);
    finishHand();
    EXPECT_GT(guest().chips, 2000);
}

TEST_F(PokerTable, AShowdownPaysEverySidePot)
{
    sitDown({.coins = 500, .stackDeck = stacked({"As Ah", kPairs, kLowBoard})});
    allIn();
    EXPECT_EQ(ownHand().chips, 0);
    EXPECT_TRUE(shows("All-in"));
    ASSERT_TRUE(driver().until(kHandMs,
        [this] { return std::ranges::count(driver().texts(), "One pair", &Driver::ScreenText::text) > 2; }));
    const std::vector<server::Hand::Pot> pots = hand().pots();
    ASSERT_GT(pots.size(), 1U);
    for (const server::Hand::Pot& pot : pots)
        EXPECT_TRUE(showsExactly(std::to_string(pot.amount))) << pot.amount;
    finishHand();
    EXPECT_EQ(guest().chips, pots.front().amount);
}

TEST_F(PokerTable, AWonPotIsCountedOnTheDiskWithoutTheFrameWaitingForIt)
{
    sitDown({.stackDeck = stacked({.own = "Ks Kh"})});
    // A busy disk takes tens of milliseconds to take a file in, which the frame of the award waited for.
    const DiskSyncs disk;
    finishHand();
    EXPECT_GT(guest().chips, 2000);
    const auto saved =
        platform::readFile(dataFolder() / "dict" / fmt::format("{}TexasData.json", g_UserInfo->getMid()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(Json::parse(Json::parse(*saved).at("TovagonData").get<std::string>()),
        (Json{{"isShowGirlFeeTips", 1}}));
    EXPECT_GT(disk.count(), 0);
    EXPECT_EQ(disk.onThread(std::this_thread::get_id()), 0);
}

TEST_F(PokerTable, AnAllInThatEverybodyFoldsToGoesHomeWithoutCountingTwiceWhenTheDealerPaysFast)
{
    sitDown({.stackDeck = stacked({"As Ah"})});
    // From the end of the betting on, the dealer's words come all at once, as from one that paces faster.
    using server::Reply;
    std::string held;
    bool isHolding = false;
    bool isPaid = false;
    int64_t pot = 0;
    practiceServer().setTap([&](wire::Packet& packet) {
        isHolding = isHolding || packet.command == static_cast<int>(Reply::RoundEnd);
        if (isHolding) {
            held += packet.bytes();
            if (packet.command == static_cast<int>(Reply::PotPaid)) {
                wire::PacketReader reader(packet);
                reader.readByte();
                pot = reader.readInt64();
                isPaid = true;
            }
            packet = server::packet(Reply::Heartbeat).packet();
        }
        return true;
    });
    allIn();
    ASSERT_TRUE(driver().until(kHandMs, [&] { return isPaid; }));
    isHolding = false;
    practiceServer().sendToAll(held);
    const int64_t paid = guest().chips;
    const auto potShown = [this] {
        for (auto [text, x, y] : driver().texts()) {
            std::erase(text, ',');
            if (text.starts_with("Pot: "))
                return parseNumber<int64_t>(text.substr(5)).value_or(-1);
        }
        return int64_t{-1};
    };
    int64_t mostShown = 0;
    int64_t largestPot = 0;
    for (int ms = 0; ms < 6000; ms += 50) {
        driver().wait(50);
        mostShown = std::max(mostShown, chipsShown(driver().texts(), guest().seat)[guest().seat]);
        // Once the bets have gathered, and before the next hand.
        if (ms >= 1500 && ms < 2500)
            largestPot = std::max(largestPot, potShown());
    }
    EXPECT_EQ(mostShown, paid);
    // Without the all-in that went home.
    EXPECT_GT(pot, 0);
    EXPECT_EQ(largestPot, pot);
    practiceServer().setTap([](wire::Packet&) { return true; });
    expectTheDealersChips();
}

TEST_F(PokerTable, WhoeverTakesTheBottomSeatAfterTheGuestStoodUpBetsOnTheScreen)
{
    sitDown();
    // A server whose tables fill up: the guest stands up, and a newcomer takes his seat, deals and raises.
    using server::packet;
    using server::Reply;
    const int seat = guest().seat;
    const int newcomer = 777;
    practiceServer().sendToAll(packet(Reply::PlayerStood).writeInt(seat).writeInt64(0).bytes()
        + packet(Reply::PlayerEntered)
              .writeInt(newcomer)
              .writeInt(seat)
              .writeInt(1)
              .writeString(R"({"nick":"Zoe","sex":1,"icon":1000105})")
              .writeInt64(20'000)
              .writeInt64(2000)
              .bytes()
        + packet(Reply::PlayerSat)
              .writeInt(seat)
              .writeInt(newcomer)
              .writeInt64(20'000)
              .writeInt64(2000)
              .writeInt(1)
              .bytes()
        + packet(Reply::KeySeats)
              .writeInt(seat)
              .writeInt((seat + 1) % server::Table::kSeatCount)
              .writeInt64(10)
              .writeInt((seat + 2) % server::Table::kSeatCount)
              .writeInt64(20)
              .bytes()
        + packet(Reply::Action)
              .writeInt(seat)
              .writeByte(4)
              .writeInt64(1234)
              .writeInt64(766)
              .writeInt64(1234)
              .bytes());
    driver().wait(1000);
    const std::vector<Driver::ScreenText> texts = driver().texts();
    const auto bet = std::ranges::find(texts, "1234", &Driver::ScreenText::text);
    ASSERT_NE(bet, texts.end());
    // Where the guest's own bet stands, well above the screen's edge.
    const Point own = RoomConfig::myPlayerView.chipView;
    EXPECT_LT(std::abs(bet->x - own.x), 60) << bet->x << "," << bet->y;
    EXPECT_LT(std::abs(bet->y - own.y), 40) << bet->x << "," << bet->y;
}

TEST_F(PokerTable, ATurnThatRunsOutClosesThePanelAndTheDealerFolds)
{
    sitDown();
    waitForTurn();
    press({"back"});
    EXPECT_EQ(dialog(), "");
    driver().wait(19'000);
    EXPECT_TRUE(isOwnTurn());

    ASSERT_TRUE(driver().until(1000, [this] { return !isOwnTurn(); }));
    EXPECT_FALSE(ownHand().folded);
    EXPECT_TRUE(driver().until(1000, [this] { return ownHand().folded; }));
    finishHand();
}

TEST_F(PokerTable, TheHeartTipsTheDealerOneTipAtATime)
{
    sitDown();
    fold();
    press({"up", "enter", "enter"});
    EXPECT_EQ(guest().chips, 1990);
    driver().wait(1000);
    press({"enter"});
    EXPECT_EQ(guest().chips, 1980);
    finishHand();
}

TEST_F(PokerTable, ATipOfNoChipsIsToldAsATipThatDidNotGoThrough)
{
    sitDown();
    fold();
    int told = 0;
    int tips = 0;
    practiceServer().setTap([&](wire::Packet& packet) {
        if (packet.command != static_cast<int>(server::Reply::Tip))
            return true;
        ++tips;
        wire::PacketReader reader(packet);
        const int result = reader.readInt();
        const int mid = reader.readInt();
        const int64_t coins = reader.readInt64();
        const int64_t chips = reader.readInt64();
        packet = server::packet(server::Reply::Tip)
                     .writeInt(result)
                     .writeInt(mid)
                     .writeInt64(coins)
                     .writeInt64(chips)
                     .writeInt(told)
                     .packet();
        return true;
    });
    press({"up"});
    for (const int tip : {-10, INT32_MIN}) {
        SCOPED_TRACE(tip);
        told = tip;
        const int before = tips;
        press({"enter"});
        // Each is answered, so the next may be given at once.
        ASSERT_TRUE(driver().until(1000, [&] { return tips > before; }));
        ASSERT_TRUE(driver().until(1000, "Your tip did not go through."));
        EXPECT_FALSE(shows("-10") || shows(std::to_string(tip)));
        driver().wait(2000);
    }
    finishHand();
}

TEST_F(PokerTable, TheTurnPutsDialogsAsideAndDropsAQuestion)
{
    sitDown({.stackDeck = stacked({.own = "As Ah"})});
    checkOrCall();
    press({"back"});
    EXPECT_EQ(dialog(), "TexasRoomDialog");
    checkOrCall();
    EXPECT_EQ(dialog(), "");

    press({"enter"});
    EXPECT_TRUE(shows("Win rate"));
    waitForTurn();
    EXPECT_FALSE(shows("Win rate"));
    checkOrCall();
    EXPECT_TRUE(shows("Win rate"));
    press({"back"});
    finishHand();
}

TEST_F(PokerTable, TheStatusBarChangesTheTable)
{
    sitDown();
    fold();
    const int first = dealer().id();
    focusStatusBar(1);
    press({"enter"});
    waitUntilSeated();
    EXPECT_NE(dealer().id(), first);
    finishHand();
}

TEST_F(PokerTable, ASeatThatTheFocusLeftForTheStatusBarWhileItsFrameGlidesStaysDark)
{
    sitDown();
    fold();
    press({"right"});
    // Up sends the frame to the status bar; Right, at a thumb's pace, moves on along the seats before it
    // arrives, and the bar then takes the focus from the seat that Right reached, whose glide comes after.
    driver().key("up");
    driver().key("right");
    driver().wait(2000);
    EXPECT_EQ(g_KeyManager->getCurEntry(), HallKeys::kStatusBar);
    EXPECT_EQ(litSeats(*g_Director->getRunningScene()), 0);
    press({"down"});
    EXPECT_EQ(litSeats(*g_Director->getRunningScene()), 1);
    finishHand();
}

TEST_F(PokerTable, AnActivityJumpIntoPokerFromTheTableEndsTheVisitAtTheServer)
{
    // The jump replaces the room with the lobby, also from a screen that the host opened over the table.
    // Before, the server still held the player at the table and went on dealing them hands.
    const std::pair<std::string_view, std::string_view> jumps[] = {
        {"", R"({"target":"texas","desc":"quickStart"})"}, {"", R"({"target":"texas","desc":"newcomer"})"},
        {"", R"({"target":"texas","desc":"blindx","blind":"10-20"})"},
        {R"({"target":"store"})", R"({"target":"texas","desc":"middle"})"}};
    for (const auto& [first, jump] : jumps) {
        SCOPED_TRACE(jump);
        jumpFromTheTable(first, jump, "TexasMainEnScene");
        TearDown();
    }
}

TEST_F(PokerTable, AJumpToTheHallOrThePokerLobbyThroughItEndsTheVisitAtTheServer)
{
    // Before, the screen came over the table, which went on dealing the player hands; at their turn, Enter
    // there made a bet at the table. Also from a screen that the host opened over the table.
    struct Case {
        std::string_view first;
        std::string_view jump;
        std::string_view screen;
    };
    const Case cases[] = {{"", R"({"target":"lobby"})", "HallScene"},
        {"", R"({"target":"texas","desc":"hall"})", "TexasMainEnScene"},
        {R"({"target":"store"})", R"({"target":"lobby"})", "HallScene"}};
    for (const auto& [first, jump, screen] : cases) {
        SCOPED_TRACE(jump);
        jumpFromTheTable(first, jump, screen);
        TearDown();
    }
}

TEST_F(PokerTable, AScreenThatAJumpOpenedOverTheTableKeepsTheKeysAtThePlayersTurn)
{
    // Before, the turn that began at the hidden table gave its panel the remote, and Enter on the screen
    // made a bet there. Back at the table with the turn still open, the panel has the keys.
    const std::pair<std::string_view, std::string_view> screens[] = {{"store", "MarketScene"},
        {"about", "AboutScene"}, {"exchange", "ExchangeScene"}, {"feedback", "NotOfferedScene"},
        {"setting", "UserInfoScene"}, {"redpacket", "RedPacketSendScene"}};
    const auto isGuestsTurn = [this] {
        const auto turn = dealer().openTurn();
        return turn && turn->seat == guest().seat;
    };
    const auto bets = [this] { return log.count("sent 0x200c"); };
    for (const auto& [target, screen] : screens) {
        SCOPED_TRACE(target);
        sitDown();
        const int betsBefore = bets();
        ASSERT_TRUE(driver().until(kHandMs, [&] { return !isGuestsTurn(); }));
        inApp([&] { events().dispatch(NativeCMD::kOnActivityEvent, Json{{"target", target}}); });
        ASSERT_TRUE(driver().until(3000, [&] { return scene() == screen; })) << scene() << " " << dialog();
        driver().wait(500);
        const int screensEntry = g_KeyManager->getCurEntry();
        ASSERT_TRUE(driver().until(kHandMs, isGuestsTurn));
        driver().wait(300);
        EXPECT_EQ(g_KeyManager->getCurEntry(), screensEntry);
        for (const std::string_view key : {"enter", "left", "right", "up", "down", "enter"})
            driver().key(key);
        driver().wait(300);
        EXPECT_EQ(bets(), betsBefore);

        for (int backs = 0; backs < 3 && scene() != "TexasRoomScene"; ++backs)
            press({"back"});
        ASSERT_EQ(scene(), "TexasRoomScene");
        ASSERT_TRUE(isGuestsTurn());
        EXPECT_EQ(g_KeyManager->getCurEntry(), TexasKeys::kCheckOrCall);
        driver().key("enter");
        EXPECT_TRUE(driver().until(1000, [&] { return bets() == betsBefore + 1; }));
        TearDown();
    }
}

TEST_F(PokerTable, AReconnectResumesTheHandAsItStands)
{
    sitDown({.stackDeck = stacked({"As Ah", kPairs, kLowBoard})});
    const auto snapshots = [this] { return log.count("received 0x1009"); };
    const auto amountsAndHand = [this] {
        std::multiset<std::string> found;
        for (auto [text, x, y] : driver().texts()) {
            std::erase(text, ',');
            if (text.find_first_of("0123456789") != std::string::npos || text == "One pair")
                found.insert(text);
        }
        return found;
    };

    for (const Street street : {Street::PreFlop, Street::Flop}) {
        callUntil(street);
        const auto before = amountsAndHand();
        const int rejoins = snapshots();
        practiceServer().dropConnections();
        ASSERT_TRUE(driver().until(10'000, [&] { return snapshots() > rejoins; }));
        driver().wait(1000);
        EXPECT_EQ(amountsAndHand(), before);
    }

    ASSERT_TRUE(isOwnTurn());
    const int64_t chips = guest().chips;
    raise(1);
    EXPECT_LT(guest().chips, chips);
    finishHand();
}

TEST_F(PokerTable, TwoClientsPlayAtOneTable)
{
    sitDown();
    OtherClient other(practiceServer().port());
    const auto bothUntil = [&](int milliseconds, const std::function<bool()>& condition) {
        for (; milliseconds > 0 && !condition(); milliseconds -= 100) {
            if (isOwnTurn())
                driver().key("enter");
            if (showsPanel(other.texts()))
                other.ask("key enter");
            driver().wait(100);
            other.ask("wait 100");
        }
        return condition();
    };
    const auto never = [] { return false; };

    bothUntil(2000, never);
    other.ask("key enter");
    ASSERT_TRUE(bothUntil(5000, [this] { return dealer().guestCount() == 2; }));
    const server::Table::Member& second = dealer().members().back();

    ASSERT_TRUE(bothUntil(2 * kHandMs, [this] { return dealer().handsPlayed() == 2; }));
    bothUntil(1500, never);
    EXPECT_EQ(second.visit.hands, 1);
    EXPECT_EQ(chipsShown(driver().texts(), guest().seat), dealersChips());
    EXPECT_EQ(chipsShown(other.texts(), second.seat), dealersChips());
    const Json stats = other.ask("stats");
    EXPECT_EQ(stats["errors"], 0);
    EXPECT_EQ(stats["missingAssets"], 0);
}

} // namespace
} // namespace gamehall
