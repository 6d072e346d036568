#include "server/Hall.h"

#include "wire/Signature.h"

#include <gmock/gmock.h>

namespace gamehall::server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kLogin = 0x1001;
constexpr int kUserInfo = 0x1003;

wire::PacketWriter request(Request command)
{
    return wire::PacketWriter(static_cast<int>(command));
}

struct Guest {
    ConnectionId connection = 0;
    int mid = 0;
    std::string ssid;
};

struct PracticeHall : testing::Test, Hall::Transport {
    void send(ConnectionId connection, const wire::PacketWriter& packet) override
    {
        inbox[connection].push_back(packet.packet());
    }
    void close(ConnectionId connection) override { closed.push_back(connection); }

    void start(int64_t coins)
    {
        hall.emplace(*this, Hall::Options{.roomKey = "key", .seed = 7, .startingCoins = coins});
    }
    void SetUp() override { start(10'000); }

    Guest connect()
    {
        hall->connected(++lastConnection);
        return {lastConnection};
    }
    void post(const Guest& guest, const wire::PacketWriter& packet)
    {
        hall->received(guest.connection, wire::PacketReader(packet.packet()));
    }
    std::vector<int> takeCommands(const Guest& guest)
    {
        std::vector<int> commands;
        for (const wire::Packet& packet : std::exchange(inbox[guest.connection], {}))
            commands.push_back(packet.command);
        return commands;
    }
    wire::PacketReader last(const Guest& guest, Reply command)
    {
        for (const wire::Packet& packet : inbox[guest.connection] | std::views::reverse) {
            if (packet.command == static_cast<int>(command))
                return wire::PacketReader(packet);
        }
        throw std::runtime_error(fmt::format("no packet {:#x}", static_cast<int>(command)));
    }

    Json call(const Guest& guest, int command, Json fields, bool sign = true)
    {
        fields.update({{"cmd", command}, {"mid", guest.mid}, {"ssid", guest.ssid}});
        fields["sig"] = sign ? wire::signature(fields) : "0";
        post(guest,
            request(Request::WebApi)
                .writeInt(guest.mid)
                .writeInt(command)
                .writeInt(0)
                .writeString(fields.dump()));
        auto reply = last(guest, Reply::WebApi);
        reply.readInt64();
        reply.readInt();
        return *parseJson(reply.readString());
    }
    Guest logIn(const std::string& guid)
    {
        Guest guest = connect();
        const Json account =
            call(guest, kLogin, {{"guid", guid}, {"login_type", 1}, {"nick", "Ann"}})["info"]["account"];
        return {guest.connection, account["mid"], account["ssid"]};
    }
    Guest relogIn(Guest guest, std::string_view guid)
    {
        guest.connection = connect().connection;
        post(guest,
            request(Request::Relogin).writeInt(guest.mid).writeInt64(0).writeString("{}").writeString(guid));
        return guest;
    }
    void enter(const Guest& guest, int level = 0, std::string_view key = "key")
    {
        post(guest,
            request(Request::EnterRoom)
                .writeInt(801)
                .writeInt(level)
                .writeString(key)
                .writeString(R"({"ssid":"x"})"));
    }
    Guest sitDown(const std::string& guid)
    {
        const Guest guest = logIn(guid);
        enter(guest);
        return guest;
    }

    /// Goes to the next thing that is due, with every connection but `silent` keeping up its heartbeat.
    void step()
    {
        for (ConnectionId connection = 1; connection <= lastConnection; ++connection) {
            if (connection == silent)
                continue;
            const size_t heard = inbox[connection].size();
            post({connection}, request(Request::Heartbeat));
            inbox[connection].resize(heard);
        }
        hall->advanceTo(now = std::max(now, hall->nextStepAt().value()));
    }
    const Table& table(const Guest& guest) { return *hall->tableOf(guest.mid); }
    bool isTurnOf(const Guest& guest)
    {
        const auto turn = table(guest).openTurn();
        return turn && turn->seat == table(guest).findMember(guest.mid)->seat;
    }
    void awaitTurn(const Guest& guest)
    {
        while (!isTurnOf(guest))
            step();
    }

    std::map<ConnectionId, std::vector<wire::Packet>> inbox;
    std::vector<ConnectionId> closed;
    ConnectionId lastConnection = 0;
    ConnectionId silent = 0;
    Millis now{};
    std::optional<Hall> hall;
};

TEST_F(PracticeHall, ChecksSignatureAndSessionAndAnswersEverything)
{
    const Guest guest = logIn("device");
    EXPECT_THAT(takeCommands(guest), ElementsAre(0x0039, 0x0202));
    EXPECT_EQ(call(guest, kUserInfo, Json::object())["info"]["money"], 10'000);

    EXPECT_EQ(call(guest, kUserInfo, Json::object(), false)["status"], 1);
    EXPECT_EQ(call({guest.connection, guest.mid, "stolen"}, kUserInfo, Json::object())["type"], 2);
    for (const int unavailable : {0x2110, 0x7777}) {
        const Json reply = call(guest, unavailable, Json::object());
        EXPECT_EQ(reply["status"], 1);
        EXPECT_NE(checkstring(reply["msg"]), "");
    }
    EXPECT_THAT(closed, IsEmpty());
}

TEST_F(PracticeHall, AProfileChangeIsCheckedAndKeptAndRedPacketsAreListedButNotSent)
{
    const Guest guest = logIn("device");
    takeCommands(guest);
    constexpr int kUpdate = 0x1004;
    const struct {
        Json fields;
        int status;
    } cases[] = {
        {{{"nick", " "}}, 1},
        {{{"nick", 5}}, 1},
        {{{"sex", 3}}, 1},
        {{{"icon", 1'000'109}}, 1},
        {{{"icon", "../../etc"}}, 1},
        {{{"nick", "Zoe\n\u0001 of the very long name"}, {"sex", 2}, {"icon", 1'000'200}}, 0},
    };
    for (const auto& [fields, status] : cases)
        EXPECT_EQ(call(guest, kUpdate, fields)["status"], status) << fields;
    const Json kept = call(guest, kUpdate, {{"icon", 1'000'102}})["info"];
    EXPECT_EQ(kept, Json({{"icon", 1'000'102}}));
    const Account& account = *hall->accounts().find(guest.mid);
    EXPECT_EQ(account.nick, "Zoe   of the ver");
    EXPECT_EQ(account.sex, 2);
    EXPECT_EQ(account.icon, 1'000'102);

    const Json kinds = call(guest, 0x1301, Json::object())["info"]["list"];
    ASSERT_EQ(kinds.size(), 4u);
    EXPECT_EQ(kinds[0]["hid"], 1);
    const Json sent = call(guest, 0x1302, {{"hid", 1}});
    EXPECT_EQ(sent["status"], 1);
    EXPECT_NE(checkstring(sent["msg"]), "");
    EXPECT_EQ(account.money, 10'000);
}

TEST_F(PracticeHall, SessionOutlivesItsConnectionButOnlyForItsDevice)
{
    const Guest first = logIn("device");
    hall->disconnected(first.connection);

    const Guest thief = relogIn(first, "another device");
    EXPECT_THAT(closed, ElementsAre(thief.connection));
    const Guest again = relogIn(first, "device");
    EXPECT_THAT(takeCommands(again), ElementsAre(0x0202));
    EXPECT_EQ(call(again, kUserInfo, Json::object())["status"], 0);

    EXPECT_EQ(logIn("device").mid, first.mid);
    EXPECT_EQ(last(again, Reply::OtherDevice).readInt(), first.mid);
    EXPECT_EQ(closed.back(), again.connection);
}

TEST_F(PracticeHall, ClosesOnlyTheMalformedAndThoseWhoNeverLogIn)
{
    const Guest good = sitDown("good");
    const Guest bad = sitDown("bad");
    const Guest stranger = connect();
    post(bad, request(Request::Bet).writeByte(4).writeInt(1));
    while (now < 60s)
        step();
    EXPECT_THAT(closed, ElementsAre(bad.connection, stranger.connection));
    post(good, request(Request::Heartbeat));
    EXPECT_EQ(takeCommands(good).back(), 0x600D);
}

TEST_F(PracticeHall, SubsidyIsPaidOnceToTheBankrupt)
{
    start(150);
    const Guest guest = logIn("device");
    post(guest, request(Request::SubsidyCount).writeInt(guest.mid));
    EXPECT_EQ(last(guest, Reply::SubsidyCount).readInt(), 1);
    for (const int paid : {1, 0}) {
        post(guest, request(Request::SubsidyClaim).writeInt(guest.mid));
        EXPECT_EQ(last(guest, Reply::SubsidyClaim).readInt(), paid);
    }
    EXPECT_EQ(hall->accounts().find(guest.mid)->money, 2650);
}

TEST_F(PracticeHall, SubsidyClaimsAreCountedByTheDay)
{
    start(150);
    post(logIn("device"), request(Request::SubsidyClaim));
    for (const auto& [time, claimed] : {std::pair(23h, 1), std::pair(24h, 0)}) {
        hall->advanceTo(time);
        const Guest guest = logIn("device");
        post(guest, request(Request::SubsidyConfig));
        EXPECT_EQ(last(guest, Reply::SubsidyConfig).readInt(), claimed);
    }
}

TEST_F(PracticeHall, RefusesEntryWithItsReason)
{
    const Guest guest = logIn("device");
    const std::tuple<int, std::string_view, int> cases[] = {{1, "wrong", 7}, {99, "key", 6}, {5, "key", 3}};
    for (auto [level, key, error] : cases) {
        enter(guest, level, key);
        EXPECT_EQ(last(guest, Reply::RoomError).readByte(), error);
    }
    takeCommands(guest);
    post(guest, request(Request::Leave));
    EXPECT_THAT(takeCommands(guest), ElementsAre(0x3022, 0x1008));
}

TEST_F(PracticeHall, GuestsShareATableButNoSecrets)
{
    const Guest ann = sitDown("device-a");
    const Guest bob = sitDown("device-b");
    ASSERT_EQ(&table(ann), &table(bob));
    for (const auto& body :
        {last(ann, Reply::PlayerEntered).packet().body, last(bob, Reply::RoomEntered).packet().body}) {
        for (const char* secret : {"ssid", "guid", "money"})
            EXPECT_THAT(body, Not(HasSubstr(secret)));
    }

    takeCommands(ann);
    step();
    const HoleCards hole = table(ann).hand()->player(table(ann).findMember(ann.mid)->seat).hole;
    EXPECT_EQ(last(ann, Reply::HoleCards).packet().body, std::string(hole.begin(), hole.end()));
    EXPECT_THAT(takeCommands(ann), ElementsAre(0x3005, 0x3007, 0x3001));

    awaitTurn(ann);
    takeCommands(ann);
    post(bob, request(Request::Bet).writeByte(4).writeInt64(500));
    EXPECT_THAT(takeCommands(ann), IsEmpty()) << "a bet out of turn";
}

TEST_F(PracticeHall, RejoinRepeatsTheTurnAndSilenceEndsIt)
{
    const Guest first = sitDown("device");
    awaitTurn(first);
    const Millis asked = now;
    hall->disconnected(first.connection);
    const Guest guest = relogIn(first, "device");
    post(guest, request(Request::Rejoin).writeInt(table(guest).id()).writeInt(guest.mid).writeString("key"));
    EXPECT_THAT(takeCommands(guest), ElementsAre(0x0202, 0x1089, 0x1009, 0x3006));

    step();
    EXPECT_GT(now - asked, 20s) << "the client's ring runs that long";
    EXPECT_THAT(takeCommands(guest), ElementsAre(0x4011));

    hall->disconnected(guest.connection);
    while (hall->tableOf(guest.mid) && now < 10min)
        step();
    EXPECT_FALSE(hall->tableOf(guest.mid));
}

TEST_F(PracticeHall, AGuestWhoseNetworkVanishesLosesTheSeat)
{
    const Guest stays = sitDown("device-a");
    const Guest vanishes = sitDown("device-b");
    silent = vanishes.connection;
    while (hall->tableOf(vanishes.mid) && now < 10min)
        step();
    EXPECT_THAT(closed, ElementsAre(vanishes.connection));
    EXPECT_EQ(table(stays).guestCount(), 1);
}

TEST_F(PracticeHall, WhoeverComesJustBeforeTheFlopIsToldOfThePot)
{
    const Guest first = sitDown("device-a");
    while (!table(first).hand() || !table(first).hand()->hasPots())
        step();
    const int64_t pot = table(first).hand()->chipsAtStake();
    const Guest again = relogIn(first, "device-a");
    post(again, request(Request::Rejoin).writeInt(table(first).id()).writeInt(first.mid).writeString("key"));

    for (const Guest& guest : {again, sitDown("device-b")}) {
        auto pots = last(guest, Reply::RoundEnd);
        EXPECT_EQ(pots.readByte(), 0);
        EXPECT_EQ(pots.readInt64(), pot);
    }
}

TEST_F(PracticeHall, AWinnerWhoLeavesAtOnceIsPaidAndTheHandEndsInOrder)
{
    std::vector<Guest> guests;
    for (const char* guid : {"a", "b", "c", "d", "e", "f"})
        guests.push_back(sitDown(guid));
    const Table& shared = table(guests[0]);
    const auto inTurn = [&] {
        return std::ranges::find_if(guests, [&](auto& each) { return isTurnOf(each); });
    };
    for (int folds = 0; folds < 5; ++folds) {
        while (inTurn() == guests.end())
            step();
        post(*inTurn(), request(Request::Bet).writeByte(1).writeInt64(0));
    }
    const auto winner = std::ranges::find(guests, shared.hand()->bigBlindPlayer().seat,
        [&](const Guest& each) { return shared.findMember(each.mid)->seat; });
    const Guest watcher = winner == guests.begin() ? guests.back() : guests.front();
    takeCommands(watcher);

    post(*winner, request(Request::Leave));
    step();
    EXPECT_EQ(hall->accounts().find(winner->mid)->money, 10'000 + shared.level().smallBlind);
    auto shown = last(watcher, Reply::Showdown);
    EXPECT_EQ(shown.packet().body.substr(5), std::string(3, '\0')) << "the cards stay hidden";
    EXPECT_THAT(takeCommands(watcher), ElementsAre(0x300E, 0x4012, 0x100E, 0x3012));
}

TEST_F(PracticeHall, CoinsAddUpWhateverTheGuestsDo)
{
    std::vector<Guest> guests;
    for (const char* guid : {"a", "b", "c", "d", "e", "f"})
        guests.push_back(sitDown(guid));
    const Table& shared = table(guests[0]);
    Random random(3);

    // Six guests keep the computer players and their coins away from the table.
    int64_t tips = 0;
    while (shared.handsPlayed() < 300) {
        const Guest& guest = guests[between(random, 0, 5)];
        const int64_t coins = hall->accounts().find(guest.mid)->money;
        switch (between(random, 0, 60)) {
        case 0:
            post(guest, request(Request::Stand));
            break;
        case 1:
            post(guest, request(Request::Tip).writeInt(1));
            tips += coins - hall->accounts().find(guest.mid)->money;
            break;
        case 2:
            post(guest, request(Request::HoldSeat).writeInt(between(random, 1, 2)));
            break;
        default:
            post(guest, request(Request::Sit).writeInt(-1).writeInt(between(random, 0, 300)));
            post(guest,
                request(Request::Bet).writeByte(between(random, 1, 4)).writeInt64(between(random, 0, 300)));
        }
        const int played = shared.handsPlayed();
        if (!shared.openTurn())
            step();
        inbox.clear();
        if (shared.handsPlayed() == played)
            continue;
        int64_t sum = tips;
        for (const Guest& each : guests)
            sum += hall->accounts().find(each.mid)->money;
        ASSERT_EQ(sum, 60'000) << "after hand " << played;
    }
}

} // namespace
} // namespace gamehall::server

namespace gamehall::server {
namespace {

TEST_F(PracticeHall, SellsAndOffersGoodsButRefusesToTakeAnythingForThem)
{
    const Guest guest = logIn("device");
    const Json mall = call(guest, 0x2100, Json::object());
    ASSERT_EQ(mall["status"], 0);
    ASSERT_FALSE(mall["info"]["goods"].empty());
    for (const Json& pack : mall["info"]["goods"]) {
        EXPECT_GT(pack["gid"].get<int>(), 0);
        EXPECT_GT(pack["price"].get<int>(), 0);
        EXPECT_EQ(pack["pmodes"], Json::array({512}));
    }
    EXPECT_EQ(call(guest, 0x2306, {{"gid", 101}})["status"], 1);

    // Each currency has its own goods, and the reply says which it is.
    for (const int currency : {15, 0}) {
        const Json list = call(guest, 0x1201, {{"ptype", currency}});
        ASSERT_EQ(list["status"], 0);
        EXPECT_EQ(list["info"]["ptype"], currency);
        ASSERT_FALSE(list["info"]["goods"].empty());
        for (const Json& goods : list["info"]["goods"])
            EXPECT_EQ(goods["ptype"], currency);
    }
    EXPECT_TRUE(call(guest, 0x1201, {{"ptype", 7}})["info"]["goods"].empty());
    EXPECT_EQ(call(guest, 0x1202, {{"page", -4}})["info"],
        (Json{{"records", Json::array()}, {"page", 1}, {"pages", 1}}));

    const std::pair<int, Json> refused[] = {{0x1203, {{"id", 201}, {"phone", "5550100"}}},
        {0x1203, {{"id", "x"}}}, {0x1204, {{"code", "GIFT"}}}, {0x1204, {{"code", std::string(10'000, 'A')}}},
        {0x1204, {{"code", 5}}}};
    for (const auto& [command, fields] : refused) {
        const Json reply = call(guest, command, fields);
        EXPECT_EQ(reply["status"], 1) << fields.dump().substr(0, 40);
        EXPECT_THAT(checkstring(reply["msg"]), Not(IsEmpty()));
    }
    EXPECT_EQ(call(guest, kUserInfo, Json::object())["info"]["money"], 10'000);
}

} // namespace
} // namespace gamehall::server
