// The whole application against servers that misbehave: a reply that never comes, connections that end as
// soon as they begin, a relogin that is answered and hung up on, refused or swallowed, a room entry that gets
// no answer, table data that cannot be read, and no server at all.
#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/api/GameScene.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/ui/Node.h"
#include "config/Scenes.h"
#include "hall/common/event/Event.h"
#include "hall/common/php/PHPCMD.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/UserInfo.h"
#include "hall/main/HallData.h"
#include "server/Protocol.h"
#include "support/Footprint.h"
#include "support/TableFixture.h"
#include "support/TcpPeer.h"

#include <random>

namespace gamehall {
namespace {

using server::Reply;

constexpr std::string_view kNetworkTip = "The server cannot be reached";
constexpr std::string_view kSessionEnded = "The server has ended this session";
constexpr std::string_view kOtherDevice = "you already login at other device";
constexpr std::string_view kTimeoutView = "request timeout";
constexpr std::string_view kRelogin = "TVSocket: sent 0x0116";
constexpr std::string_view kGuestLogin = "TVSocket: sent 0x11001";
constexpr std::string_view kRoomEntry = "TVSocket: sent 0x0119";
constexpr std::string_view kRejoin = "TVSocket: sent 0x1001";
constexpr std::string_view kUnreadable = "The server sent data that could not be read.";

/// For a test that starts the application more than once: the lines that each start has added.
class Counts {
public:
    explicit Counts(const LogCapture& log)
        : m_lines(log.lines())
    {
    }
    int since(const LogCapture& log, std::string_view text) const
    {
        return log.count(text) - LogCapture::countIn(m_lines, text);
    }

private:
    std::vector<std::string> m_lines;
};

/// What the server does wrong once the player is in, until the test says otherwise.
enum class Misbehaviour {
    None,
    /// Takes each relogin, answers it and hangs up.
    HangsUpAfterRelogin,
    /// Answers each relogin with 0x0043 for nobody and hangs up, as a restarted practice server does.
    RefusesRelogin,
    /// Never answers a relogin.
    SwallowsRelogin,
    /// Seats the player, but nothing of the table reaches the client.
    SwallowsRoomEntry,
    /// Hangs up after its next answer to a heartbeat, and from then on closes every connection.
    HangsUpAtHeartbeat,
    /// Ends every connection at the first packet that it would send, which it keeps.
    ClosesConnections,
};

bool isPoker(const wire::Packet& packet)
{
    return packet.command >= static_cast<int>(Reply::RoomError)
        && packet.command < static_cast<int>(Reply::Heartbeat);
}

class MisbehavingServer : public TableFixture {
protected:
    /// Whether more than one of the connection's dialogs is up: the network dialog, and the loading dialog
    /// with its notice or its time-out view.
    bool showsTwoDialogs()
    {
        const bool loading = shows("Loading") || shows(kTimeoutView) || shows("Reconnecting");
        return showsNetworkDialog() && loading;
    }
    bool showsNetworkDialog() { return shows(kNetworkTip) || shows(kSessionEnded) || shows(kOtherDevice); }
    /// Exactly one dialog lets the player retry or leave, and nothing else is in its way.
    bool showsOneWayOut()
    {
        const int ways = int(shows(kNetworkTip)) + int(shows(kSessionEnded)) + int(shows(kOtherDevice))
            + int(shows(kTimeoutView));
        return ways == 1 && !showsTwoDialogs();
    }

    /// Hall logins from now on are answers to relogins.
    void misbehave(Misbehaviour how)
    {
        m_how = how;
        practiceServer().setTap([this](wire::Packet& packet) {
            const bool hallLogin = packet.command == static_cast<int>(Reply::HallLogin);
            switch (m_how) {
            case Misbehaviour::None:
                return true;
            case Misbehaviour::HangsUpAfterRelogin:
                // Bounded, so that a client that reconnects without pause ends the test instead of hanging
                // it.
                return !hallLogin || ++m_hangUps > kMostHangUps;
            case Misbehaviour::RefusesRelogin:
                if (hallLogin)
                    packet = server::packet(Reply::OtherDevice).writeInt(0).packet();
                return !hallLogin;
            case Misbehaviour::SwallowsRelogin:
                if (hallLogin)
                    packet = server::packet(Reply::Heartbeat).packet();
                return true;
            case Misbehaviour::SwallowsRoomEntry:
                if (isPoker(packet))
                    packet = server::packet(Reply::Heartbeat).packet();
                return true;
            case Misbehaviour::HangsUpAtHeartbeat:
                if (packet.command != static_cast<int>(Reply::Heartbeat))
                    return true;
                m_how = Misbehaviour::ClosesConnections;
                return false;
            case Misbehaviour::ClosesConnections:
                packet = server::packet(Reply::Heartbeat).packet();
                return false;
            }
            return true;
        });
    }

    /// Starts at a table or in the hall, and counts the log's lines from there.
    Counts startAt(bool atTable)
    {
        Counts before(log);
        if (atTable)
            sitDown();
        else
            startInHall();
        return before;
    }

    int focus() { return g_KeyManager ? g_KeyManager->getCurEntry() : 0; }

    /// After the table's data could not be read: the lobby, and a server that holds the player at no table,
    /// with the coins that the client shows.
    void expectTheVisitEnded()
    {
        driver().wait(2000);
        EXPECT_EQ(scene(), "TexasMainEnScene");
        EXPECT_EQ(practiceServer().hall().tableOf(g_UserInfo->getMid()), nullptr);
        const std::shared_ptr<server::Account> account =
            practiceServer().hall().accounts().find(g_UserInfo->getMid());
        ASSERT_NE(account, nullptr);
        EXPECT_EQ(account->money, g_UserInfo->getMoney());
    }

    /// After a dialog has closed: the focus is back, and the arrows move it on.
    void expectTheArrowsLeadOn()
    {
        ASSERT_NE(focus(), 0) << "no focus on " << scene();
        int moves = 0;
        for (const std::string_view arrow : {"up", "right", "down", "left"}) {
            const int before = focus();
            press({arrow});
            ASSERT_NE(focus(), 0) << "no focus on " << scene() << " after " << arrow;
            moves += focus() != before;
        }
        EXPECT_GE(moves, 2);
    }

    /// After a hand that the player has won: between hands the room lets the player go at once, and the
    /// lobby shows the coins that the room was told.
    void leaveWithTheWinnings()
    {
        const std::shared_ptr<server::Account> account =
            practiceServer().hall().accounts().find(g_UserInfo->getMid());
        ASSERT_NE(account->money, 10'000);
        press({"back"});
        ASSERT_TRUE(driver().until(3000, [&] { return scene() == "TexasMainEnScene"; }));
        EXPECT_EQ(g_UserInfo->getMoney(), account->money);
        EXPECT_TRUE(shows(ToolsUtil::skipMoney(account->money)));
    }

    static constexpr int kMostHangUps = 20;
    Misbehaviour m_how = Misbehaviour::None;
    int m_hangUps = 0;
};

bool isHallConfigReply(const wire::Packet& packet)
{
    if (packet.command != PHPCMD::RESPONSE_PHP_REQUEST_NEW)
        return false;
    wire::PacketReader reader(packet);
    reader.readInt();
    return reader.readInt() == PHPCMD::GET_HALL_CONFIG.subCommand();
}

TEST_F(MisbehavingServer, ARequestThatTimedOutBeforeAReconnectIsSentAgainAfterTheRelogin)
{
    launch({});
    bool ignoresConfig = true;
    practiceServer().setTap([&](wire::Packet& packet) {
        if (ignoresConfig && isHallConfigReply(packet))
            packet = server::packet(server::Reply::Heartbeat).packet();
        return true;
    });
    ASSERT_TRUE(driver().until(16'000, kTimeoutView));
    EXPECT_EQ(dialog(), "TVLoadingDialog");

    driver().wait(14'000);
    ignoresConfig = false;
    practiceServer().dropConnections();
    ASSERT_TRUE(driver().until(5000, [] { return g_DataManager->getHallData().getHallConfigInfo(); }));
    EXPECT_EQ(log.count("TVSocket: sent 0x0116"), 1);
    EXPECT_EQ(log.count("TVSocket: received 0x0202"), 2);
    driver().wait(2000);
    EXPECT_FALSE(shows(kNetworkTip) || shows(kTimeoutView));
    EXPECT_EQ(dialog(), "");
}

TEST_F(MisbehavingServer, ALoginAnsweredAfterItsTimeOutLeavesThePlayerInTheHall)
{
    // Before, the time-out view stayed over the hall: Enter logged a guest in again, and Back told the player
    // that the server could not be reached.
    launch({});
    std::optional<wire::Packet> held;
    practiceServer().setTap([&](wire::Packet& packet) {
        wire::PacketReader reply(packet);
        reply.readInt();
        if (held || packet.command != PHPCMD::RESPONSE_PHP_REQUEST_NEW
            || reply.readInt() != PHPCMD::PHP_CORE_LOGIN.subCommand())
            return true;
        held = std::exchange(packet, server::packet(Reply::Heartbeat).packet());
        return true;
    });
    ASSERT_TRUE(driver().until(16'000, kTimeoutView));
    practiceServer().sendToAll(held->bytes());
    driver().wait(3000);
    EXPECT_EQ(dialog(), "");
    EXPECT_FALSE(shows(kTimeoutView) || showsNetworkDialog());
    EXPECT_TRUE(shows(g_UserInfo->getNick()));
    EXPECT_EQ(log.count(kGuestLogin), 1);
    expectTheArrowsLeadOn();
}

TEST_F(MisbehavingServer, ARetryAfterAServerHungUpAtOnceOpensANewConnection)
{
    TcpPeer peer;
    const auto hangUp = [&] {
        peer.disconnect();
        return false;
    };
    launch({.options = {.server = ServerAddress{"127.0.0.1", peer.port()}}});
    ASSERT_TRUE(driver().until(1000, [&] { return hangUp() || shows(kNetworkTip); }));
    driver().until(100, hangUp);
    EXPECT_FALSE(showsTwoDialogs());
    EXPECT_EQ(peer.connectionCount(), 1);

    // The login's time-out view takes the place of the dead end, and offers the retry.
    ASSERT_TRUE(driver().until(16'000, [&] { return hangUp() || shows(kTimeoutView); }));
    EXPECT_FALSE(showsTwoDialogs());
    driver().key("enter");
    ASSERT_TRUE(driver().until(1000, [&] { return hangUp() || peer.connectionCount() == 2; }));
    EXPECT_TRUE(driver().application().isRunning());

    for (int tenth = 0; tenth < 200; ++tenth) {
        driver().until(100, hangUp);
        ASSERT_FALSE(showsTwoDialogs()) << tenth;
    }
    // The new connection has ended as the first did, and the new login has timed out in its turn.
    EXPECT_TRUE(shows(kTimeoutView));
    EXPECT_EQ(peer.connectionCount(), 2);
}

TEST_F(MisbehavingServer, AServerThatHangsUpAfterEachReloginIsTriedAFewTimesAPeriodApart)
{
    for (const bool atTable : {false, true}) {
        SCOPED_TRACE(atTable ? "at the table" : "in the hall");
        const Counts before = startAt(atTable);
        m_hangUps = 0;
        misbehave(Misbehaviour::HangsUpAfterRelogin);
        practiceServer().dropConnections();

        std::vector<std::map<std::string, size_t>> footprints;
        for (int relogins = 1; relogins <= 3; ++relogins) {
            ASSERT_TRUE(driver().until(16'000, [&] { return before.since(log, kRelogin) >= relogins; }))
                << relogins;
            driver().wait(100);
            EXPECT_EQ(before.since(log, kRelogin), relogins);
            // After the third the connection is given up.
            if (relogins < 3)
                EXPECT_EQ(dialog(), "TVLoadingDialog") << relogins;
            footprints.push_back(footprint());
            // The next attempt waits for its period.
            driver().wait(14'000);
            EXPECT_EQ(before.since(log, kRelogin), relogins);
        }
        EXPECT_EQ(footprints[1], footprints[0]);

        // The hall says that the connection is gone: by its dialog where it saw that itself, and in its
        // toolbar after the room, which leaves the way back to the table open.
        ASSERT_TRUE(driver().until(5000, [&] { return scene() == "HallScene" && shows("No net"); }));
        driver().wait(60'000);
        EXPECT_EQ(before.since(log, kRelogin), 3);
        EXPECT_EQ(scene(), "HallScene");
        if (atTable) {
            EXPECT_EQ(dialog(), "");
            EXPECT_TRUE(shows("No net"));
        } else {
            EXPECT_TRUE(showsOneWayOut() && shows(kNetworkTip));
            EXPECT_EQ(dialog(), "TVDialog");
        }
        EXPECT_EQ(before.since(log, kGuestLogin), 1);
        TearDown();
    }
}

TEST_F(MisbehavingServer, ARefusedReloginEndsInTheDialogThatSaysSoAndNeverInANewGuest)
{
    for (const bool atTable : {false, true}) {
        SCOPED_TRACE(atTable ? "at the table" : "in the hall");
        const Counts before = startAt(atTable);
        misbehave(Misbehaviour::RefusesRelogin);
        practiceServer().dropConnections();

        ASSERT_TRUE(
            driver().until(5000, [&] { return before.since(log, "TVSocket: received 0x0043") == 1; }));
        std::optional<int> lostAt;
        for (int second = 0; second < 60; ++second) {
            driver().wait(1000);
            if (!lostAt && (!showsOneWayOut() || !shows(kSessionEnded)))
                lostAt = second;
        }
        EXPECT_EQ(lostAt, std::nullopt);
        EXPECT_EQ(scene(), atTable ? "TexasRoomScene" : "HallScene");
        EXPECT_EQ(dialog(), "TVDialog");
        EXPECT_FALSE(shows("Connection lost"));
        EXPECT_EQ(before.since(log, kRelogin), 1);
        EXPECT_FALSE(g_UserInfo->isLogin());
        // Its one key leaves; a retry would log a new guest in.
        press({"enter"});
        driver().wait(5000);
        EXPECT_EQ(before.since(log, kGuestLogin), 1);
        EXPECT_FALSE(driver().application().isRunning());
        TearDown();
    }
}

TEST_F(MisbehavingServer, ASwallowedReloginLeavesTheTimeOutViewWhichRetriesOrGivesUp)
{
    startInHall();
    const int focused = focus();
    misbehave(Misbehaviour::SwallowsRelogin);
    practiceServer().dropConnections();

    // Always something on the screen that says what goes on, and, once the relogin has timed out, that lets
    // the player go on.
    ASSERT_TRUE(driver().until(1000, [&] { return log.count(kRelogin) == 1; }));
    for (int second = 0; second < 40; ++second) {
        driver().wait(1000);
        if (second >= 10)
            ASSERT_TRUE(showsOneWayOut() && shows(kTimeoutView)) << second;
    }

    // Enter sends the relogin again, which the server now answers.
    misbehave(Misbehaviour::None);
    driver().key("enter");
    ASSERT_TRUE(driver().until(3000, [&] { return dialog().empty(); }));
    EXPECT_EQ(log.count(kRelogin), 2);
    driver().wait(2000);
    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(focus(), focused);
    expectTheArrowsLeadOn();

    // Back gives the relogin up, and with it the hall login. The connection had lasted less than a period, so
    // the first attempt waits one.
    misbehave(Misbehaviour::SwallowsRelogin);
    practiceServer().dropConnections();
    ASSERT_TRUE(driver().until(28'000, kTimeoutView));
    driver().key("back");
    driver().wait(1000);
    EXPECT_TRUE(showsOneWayOut() && shows(kNetworkTip));
    driver().wait(30'000);
    EXPECT_TRUE(showsOneWayOut() && shows(kNetworkTip));
    EXPECT_EQ(log.count(kGuestLogin), 1);
}

TEST_F(MisbehavingServer, ARoomEntryIsNeverSentAgainAfterTheConnectionCameBack)
{
    // The connection breaks after the entry's time-out view has shown, or before.
    for (const int breakAtMs : {16'000, 5'000}) {
        SCOPED_TRACE(breakAtMs);
        const Counts before(log);
        startInHall();
        misbehave(Misbehaviour::SwallowsRoomEntry);
        press({"enter"});
        ASSERT_EQ(scene(), "TexasRoomScene");
        driver().wait(breakAtMs);
        EXPECT_EQ(shows(kTimeoutView), breakAtMs > 15'000);
        misbehave(Misbehaviour::None);
        practiceServer().dropConnections();

        // The hall login names the table, and the room takes its seat again there.
        ASSERT_TRUE(driver().until(5000, [&] { return before.since(log, kRejoin) == 1; }));
        waitUntilSeated();
        driver().wait(20'000);
        EXPECT_EQ(before.since(log, kRoomEntry), 1);
        EXPECT_FALSE(shows(kTimeoutView));
        EXPECT_EQ(dialog(), "");
        EXPECT_EQ(scene(), "TexasRoomScene");
        EXPECT_TRUE(shows("Pot"));
        TearDown();
    }
}

TEST_F(MisbehavingServer, ARoomEntryGivenUpLeavesTheRoomAndItsSeat)
{
    startInHall();
    misbehave(Misbehaviour::SwallowsRoomEntry);
    press({"enter"});
    ASSERT_EQ(scene(), "TexasRoomScene");
    ASSERT_TRUE(driver().until(16'000, kTimeoutView));
    ASSERT_NE(practiceServer().hall().tableOf(g_UserInfo->getMid()), nullptr);

    press({"back"});
    ASSERT_TRUE(driver().until(3000, [&] { return scene() != "TexasRoomScene"; }));
    EXPECT_EQ(practiceServer().hall().tableOf(g_UserInfo->getMid()), nullptr);
    driver().wait(20'000);
    EXPECT_FALSE(shows(kTimeoutView));
    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(log.count(kRoomEntry), 1);
    expectTheArrowsLeadOn();
}

TEST_F(MisbehavingServer, ARoomThatGaveTheConnectionUpLeavesAHallWhoseEnterConnectsAgain)
{
    sitDown();
    const Counts before(log);
    misbehave(Misbehaviour::HangsUpAtHeartbeat);
    ASSERT_TRUE(driver().until(16'000, [&] { return m_how == Misbehaviour::ClosesConnections; }));
    ASSERT_TRUE(driver().until(60'000, [&] { return scene() == "HallScene"; }));
    EXPECT_EQ(before.since(log, kRelogin), 3);

    // The hall says that the connection is down, and nothing stands in the way of its keys.
    for (int second = 0; second < 30; ++second) {
        driver().wait(1000);
        ASSERT_EQ(dialog(), "") << second;
        ASSERT_FALSE(showsNetworkDialog()) << second;
        ASSERT_TRUE(shows("No net")) << second;
    }
    EXPECT_EQ(before.since(log, kRelogin), 3);
    expectTheArrowsLeadOn();

    misbehave(Misbehaviour::None);
    press({"enter"});
    ASSERT_TRUE(driver().until(5000, [&] { return before.since(log, "TVSocket: received 0x0202") == 1; }));
    driver().wait(3000);
    EXPECT_EQ(before.since(log, kRelogin), 4);
    EXPECT_EQ(before.since(log, kGuestLogin), 0);
    EXPECT_FALSE(shows("No net"));
    EXPECT_EQ(dialog(), "");
    // The server has kept the seat, and the hall login leads back to it.
    EXPECT_EQ(before.since(log, kRejoin), 1);
    EXPECT_EQ(scene(), "TexasRoomScene");
    expectTheArrowsLeadOn();
}

TEST_F(MisbehavingServer, UnreadableTableDataIsToldApartFromARefusedEntry)
{
    constexpr std::string_view kNotJoined = "Could not join the table";
    // Well framed, but of no table that the room can show.
    std::mt19937 random(36);
    for (const Reply command : {Reply::Snapshot, Reply::RoomEntered}) {
        SCOPED_TRACE(static_cast<int>(command));
        sitDown();
        wire::PacketWriter packet = server::packet(command);
        for (int field = 0; field < 12; ++field)
            packet.writeInt(static_cast<int32_t>(random()));
        practiceServer().sendToAll(packet.bytes());
        ASSERT_TRUE(driver().until(3000, kUnreadable));
        EXPECT_FALSE(shows(kNotJoined));
        expectTheVisitEnded();
        TearDown();
    }

    // The server turns the entry down.
    startInHall();
    practiceServer().setTap([](wire::Packet& packet) {
        if (packet.command == static_cast<int>(Reply::RoomEntered))
            packet = server::packet(Reply::RoomError).writeByte(7).packet();
        return true;
    });
    press({"enter"});
    ASSERT_TRUE(driver().until(3000, kNotJoined));
    EXPECT_FALSE(shows(kUnreadable));
    // It had seated the player all the same.
    expectTheVisitEnded();
}

TEST_F(MisbehavingServer, AnEntryThatAHandsRecordHoldsOnlyInPartGivesNoFigures)
{
    sitDown();
    driver().wait(1500);
    // A hand starts, and the record of the player's own seat ends after the seat.
    practiceServer().sendToAll(
        server::packet(Reply::HandStart).writeInt(1).writeInt(0).writeInt(1).writeInt(guest().seat).bytes());
    driver().wait(500);
    EXPECT_EQ(chipsShown(driver().texts(), guest().seat).at(guest().seat), guest().chips);
    // The player leaves in the hand; the lobby shows the coins that the server holds.
    press({"back"});
    driver().key("enter");
    ASSERT_TRUE(driver().until(3000, [&] { return scene() == "TexasMainEnScene"; }));
    expectTheVisitEnded();
}

TEST_F(MisbehavingServer, BackBeforeTheServerHasToldTheTablesStateEndsTheVisitAtTheServerToo)
{
    startInHall();
    // The entry seats the player at a table whose state the server does not tell.
    practiceServer().setTap([](wire::Packet& packet) {
        if (packet.command == static_cast<int>(Reply::RoomEntered)) {
            wire::PacketReader room(packet);
            room.readInt();
            room.readInt();
            const size_t status = 3 * sizeof(int32_t) + room.readString().size();
            packet.body.replace(status, sizeof(int32_t), std::string(sizeof(int32_t), '\xff'));
        }
        // Nothing of the hands reaches the client.
        if (packet.command >= static_cast<int>(Reply::HoleCards)
            && packet.command != static_cast<int>(Reply::Settlement))
            packet = server::packet(Reply::Heartbeat).packet();
        return true;
    });
    press({"enter"});
    waitUntilSeated();
    press({"back"});
    ASSERT_TRUE(driver().until(3000, [&] { return scene() == "TexasMainEnScene"; }));
    expectTheVisitEnded();
}

TEST_F(MisbehavingServer, ARefusalThatComesWhileThePlayerIsSeatedEndsTheVisitAtTheServerToo)
{
    // The server refuses the table, or says that its game is gone, and still holds the player there.
    const std::pair<std::string_view, std::string> sayings[] = {
        {"a refusal", server::packet(Reply::RoomError).writeByte(6).bytes()},
        {"no game", server::packet(Reply::GameExists).writeInt(801).writeInt(1).writeInt(0).bytes()}};
    for (const auto& [what, bytes] : sayings) {
        SCOPED_TRACE(what);
        sitDown();
        practiceServer().sendToAll(bytes);
        ASSERT_TRUE(driver().until(3000, [&] { return scene() == "TexasMainEnScene"; }));
        expectTheVisitEnded();
        TearDown();
    }
}

TEST_F(MisbehavingServer, AnAmountBelowZeroOrASnapshotUnsoundAfterASoundStartIsUnreadable)
{
    constexpr int64_t kLimit = 1'000'000'000'000'000;
    // The end of a hand tells the player's coins and chips.
    const auto handEnd = [](int64_t coins, int64_t chips) {
        return server::packet(Reply::HandEnd)
            .writeInt(1)
            .writeInt(1)
            .writeInt64(coins)
            .writeInt64(chips)
            .bytes();
    };
    // Six seats, a level and a name, then nothing that a table could be.
    std::mt19937 random(44);
    const auto snapshot = [&] {
        wire::PacketWriter packet = server::packet(Reply::Snapshot);
        packet.writeInt(6).writeInt(1).writeString("Beginners");
        for (int field = 0; field < 24; ++field)
            packet.writeByte(static_cast<uint8_t>(random()));
        return packet.bytes();
    };
    // A pot, or a bet at a seat.
    const std::string pot = server::packet(Reply::RoundEnd).writeByte(0).writeInt64(-kLimit).bytes();
    const auto bet = [](int64_t chips) {
        return server::packet(Reply::Action)
            .writeInt(0)
            .writeByte(3)
            .writeInt64(chips)
            .writeInt64(500)
            .writeInt64(chips)
            .bytes();
    };
    const std::pair<std::string_view, std::string> spoilt[] = {{"coins below zero", handEnd(-kLimit, 500)},
        {"chips below zero", handEnd(10'000, -1)}, {"coins at the limit", handEnd(kLimit, 500)},
        {"a pot below zero", pot}, {"a bet below zero", bet(-kLimit)}, {"a bet at the limit", bet(kLimit)},
        {"a snapshot", snapshot()}, {"another snapshot", snapshot()}};
    for (const auto& [what, bytes] : spoilt) {
        SCOPED_TRACE(what);
        sitDown();
        // A loss may be below zero.
        practiceServer().sendToAll(server::packet(Reply::Settlement)
                                       .writeInt(g_UserInfo->getMid())
                                       .writeInt64(-500)
                                       .writeInt(1)
                                       .writeInt(1)
                                       .writeInt(0)
                                       .writeInt(0)
                                       .bytes());
        driver().wait(1000);
        ASSERT_FALSE(shows(kUnreadable));
        ASSERT_EQ(scene(), "TexasRoomScene");

        practiceServer().sendToAll(bytes);
        ASSERT_TRUE(driver().until(3000, kUnreadable));
        EXPECT_FALSE(shows("-1,000") || shows("1,000,000B"));
        expectTheVisitEnded();
        TearDown();
    }
}

TEST_F(MisbehavingServer, TotalCoinsThatMessagesWhichDisagreeWouldMakeNoBalanceAreLeftAlone)
{
    constexpr int64_t kLimit = 1'000'000'000'000'000;
    sitDown();
    // The hand has begun, and its start has told every seat's coins.
    driver().wait(1500);
    const int seat = guest().seat;
    // The end of a hand gives the player's coins and chips, each sound; the player's next bet leaves the
    // chips at `left`. Chips beyond the coins that hold them would take the coins below zero, or past the
    // limit.
    const struct {
        int64_t coins;
        int64_t chips;
        int64_t left;
    } cases[] = {{100, 5000, 0}, {kLimit - 1, 0, 5000}};
    for (const auto& [coins, chips, left] : cases) {
        SCOPED_TRACE(coins);
        practiceServer().sendToAll(server::packet(Reply::HandEnd)
                                       .writeInt(1)
                                       .writeInt(1)
                                       .writeInt64(coins)
                                       .writeInt64(chips)
                                       .bytes());
        driver().wait(300);
        ASSERT_EQ(g_UserInfo->getMoney(), coins);
        practiceServer().sendToAll(server::packet(Reply::Action)
                                       .writeInt(seat)
                                       .writeByte(3)
                                       .writeInt64(chips - std::min(chips, left))
                                       .writeInt64(left)
                                       .writeInt64(chips - std::min(chips, left))
                                       .bytes());
        driver().wait(1000);
        // The coins that the lobby and the hall show.
        EXPECT_EQ(g_UserInfo->getMoney(), coins);
        EXPECT_EQ(scene(), "TexasRoomScene");
    }
}

TEST_F(MisbehavingServer, ASeatHeldForFewerSecondsThanNoneIsHeldForNone)
{
    sitDown();
    for (const int seconds : {-120, INT32_MIN}) {
        SCOPED_TRACE(seconds);
        practiceServer().sendToAll(server::packet(Reply::SeatHeld)
                                       .writeInt(guest().account->mid)
                                       .writeInt(1)
                                       .writeInt(seconds)
                                       .bytes());
        ASSERT_TRUE(driver().until(1000, "Your seat is held for 0 minutes."));
        EXPECT_TRUE(shows("(0s)"));
        EXPECT_FALSE(shows("-"));
        driver().wait(3000);
        EXPECT_TRUE(shows("(0s)"));
        EXPECT_EQ(scene(), "TexasRoomScene");
    }
}

TEST_F(MisbehavingServer, AFloodOfRefusalsKeepsAFewToastsWaitingAndTheLatestAmongThem)
{
    sitDown();
    // Each refused tip is told on the bar along the top, one text at a time for six seconds.
    const std::string refusal = server::packet(Reply::Tip)
                                    .writeInt(1)
                                    .writeInt(guest().account->mid)
                                    .writeInt64(0)
                                    .writeInt64(0)
                                    .writeInt(0)
                                    .bytes();
    std::string flood;
    for (int i = 0; i < 5000; ++i)
        flood += refusal;
    practiceServer().sendToAll(flood);
    practiceServer().sendToAll(
        server::packet(Reply::SeatHeld).writeInt(guest().account->mid).writeInt(1).writeInt(300).bytes());
    ASSERT_TRUE(driver().until(2000, "Take a seat to tip the dealer."));
    // The news of the held seat comes within a minute or so, not after hours of refusals.
    ASSERT_TRUE(driver().until(90'000, "Your seat is held for 5 minutes."));
    EXPECT_TRUE(driver().until(10'000, [&] { return !shows("Your seat is held") && !shows("Take a seat"); }));
    EXPECT_EQ(scene(), "TexasRoomScene");
}

TEST_F(MisbehavingServer, AFloodOfTipsAndFoldsFliesOneOfEachFromASeatAtATime)
{
    sitDown();
    const server::Table::Member* other = nullptr;
    for (const server::Table::Member& member : dealer().members()) {
        if (member.account->mid != g_UserInfo->getMid() && member.seat >= 0)
            other = &member;
    }
    ASSERT_NE(other, nullptr);
    // Tips and folds fly beside the table's queue, each as it comes; a thousand at once made every frame
    // compare the thousands of flying pictures with one another.
    const std::string tip = server::packet(Reply::Tip)
                                .writeInt(0)
                                .writeInt(other->account->mid)
                                .writeInt64(5000)
                                .writeInt64(1000)
                                .writeInt(10)
                                .bytes();
    const std::string fold = server::packet(Reply::Action)
                                 .writeInt(other->seat)
                                 .writeByte(1)
                                 .writeInt64(0)
                                 .writeInt64(1000)
                                 .writeInt64(0)
                                 .bytes();
    // What the pictures in flight add to the screen a moment later.
    const auto added = [&](const std::string& bytes) {
        const int before = driver().stats().drawings;
        practiceServer().sendToAll(bytes);
        driver().wait(100);
        return driver().stats().drawings - before;
    };
    const int one = added(tip + fold);
    ASSERT_GT(one, 0);
    driver().wait(3000);
    std::string flood;
    for (int i = 0; i < 300; ++i)
        flood += tip + fold;
    EXPECT_LE(added(flood), one + 2);
    driver().wait(3000);
    EXPECT_EQ(scene(), "TexasRoomScene");
}

TEST_F(MisbehavingServer, ABurstOfHallLoginsThatNameNoTableLeavesTheRoomForTheHallOnce)
{
    sitDown();
    int hallsMade = 0;
    inApp([&] {
        events().registerListener(g_Event->konSceneRun, create<Node>(),
            [&](GameScene* scene) { hallsMade += scene && scene->getKey() == Scenes::HallScene; });
    });
    std::string burst;
    for (int i = 0; i < 100; ++i)
        burst += server::packet(Reply::HallLogin).writeByte(0).writeByte(0).bytes();
    practiceServer().sendToAll(burst);
    ASSERT_TRUE(driver().until(2000, [&] { return scene() == "HallScene"; }));
    driver().wait(1000);
    EXPECT_EQ(hallsMade, 1);
    EXPECT_EQ(scene(), "HallScene");
    expectTheArrowsLeadOn();
}

TEST_F(MisbehavingServer, AnAttemptIsToldInTheLoadingViewOnlyWhileTheBoxShowsIt)
{
    sitDown();
    // Each connection ends before the relogin is answered. An attempt comes while the box of its dialog is
    // hidden, or, a period later, while it shows the time-out view of the relogin before: its words are not
    // seen. The relogin's loading view and the notice beside it are.
    misbehave(Misbehaviour::ClosesConnections);
    practiceServer().dropConnections();
    bool sawLoadingView = false;
    for (int tenth = 0; tenth < 250; ++tenth) {
        driver().wait(100);
        ASSERT_FALSE(shows("Reconnecting")) << tenth;
        sawLoadingView = sawLoadingView
            || std::ranges::count(driver().texts(), "Loading...", &Driver::ScreenText::text) == 2;
    }
    EXPECT_TRUE(sawLoadingView);
    ASSERT_EQ(log.count(kRelogin), 2);

    // Enter on the time-out view of a relogin that is swallowed sends it again, and the box shows its loading
    // view. The connection ends meanwhile: the attempt that follows is told there, in its place.
    misbehave(Misbehaviour::SwallowsRelogin);
    ASSERT_TRUE(driver().until(30'000, [&] { return log.count(kRelogin) == 3 && shows(kTimeoutView); }));
    driver().key("enter");
    driver().wait(300);
    ASSERT_EQ(log.count(kRelogin), 4);
    ASSERT_TRUE(shows("Loading..."));
    practiceServer().dropConnections();
    ASSERT_TRUE(driver().until(1000, "Reconnecting (3/3)..."));
    EXPECT_FALSE(shows("Loading..."));
}

TEST_F(MisbehavingServer, ALoginOnAnotherDeviceShowsOneMessageThatSaysSo)
{
    // The server that has logged the player in elsewhere tells, and hangs up or keeps the connection.
    for (const bool hangsUp : {true, false}) {
        for (const bool atTable : {false, true}) {
            SCOPED_TRACE(fmt::format(
                "{} {}", hangsUp ? "hangs up" : "stays", atTable ? "at the table" : "in the hall"));
            const Counts before = startAt(atTable);
            practiceServer().sendToAll(
                server::packet(Reply::OtherDevice).writeInt(g_UserInfo->getMid()).bytes());
            if (hangsUp)
                practiceServer().dropConnections();
            ASSERT_TRUE(driver().until(2000, kOtherDevice));
            for (int second = 0; second < 40; ++second) {
                driver().wait(1000);
                ASSERT_TRUE(showsOneWayOut()) << second;
                ASSERT_FALSE(shows("Connection lost")) << second;
            }
            EXPECT_EQ(before.since(log, kGuestLogin), 1);
            EXPECT_EQ(before.since(log, kRelogin), 0);
            TearDown();
        }
    }
}

TEST_F(MisbehavingServer, WithNobodyListeningTheTerminalNamesTheAddress)
{
    TcpPeer peer;
    const int port = peer.port();
    peer.stopListening();
    launch({.options = {.server = ServerAddress{"127.0.0.1", port}}});
    ASSERT_TRUE(driver().until(2000, kNetworkTip));
    driver().wait(30'000);
    EXPECT_TRUE(showsOneWayOut());
    EXPECT_EQ(log.notices(fmt::format("127.0.0.1:{} cannot be reached", port)), 1);
    EXPECT_EQ(log.notices(""), 1);
}

TEST_F(MisbehavingServer, AnArrivalOfThePlayerAtTheirOwnTableKeepsTheAccountsCoinsFollowingTheRoom)
{
    sitDown({.stackDeck = stacked({.own = "As Ad"})});
    // A server that tells everyone of each arrival, the newcomer too.
    const server::Table::Member& self = guest();
    practiceServer().sendToAll(server::packet(Reply::PlayerEntered)
                                   .writeInt(self.account->mid)
                                   .writeInt(self.seat)
                                   .writeInt(0)
                                   .writeString(toJsonText(Json{{"nick", g_UserInfo->getNick()}}))
                                   .writeInt64(self.account->money)
                                   .writeInt64(self.chips)
                                   .bytes());
    finishHand();
    leaveWithTheWinnings();
}

TEST_F(MisbehavingServer, ADepartureOfThePlayerFromTheirOwnTableLeavesThemPlayingThere)
{
    sitDown({.stackDeck = stacked({.own = "As Ad"})});
    // A server that tells everyone of each departure, and names the player who stays at the table.
    practiceServer().sendToAll(server::packet(Reply::PlayerLeft).writeInt(g_UserInfo->getMid()).bytes());
    // The player is asked to act, and their own seat shows the chips that the dealer holds for them.
    finishHand();
    leaveWithTheWinnings();
}

} // namespace
} // namespace gamehall
