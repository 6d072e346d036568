#include "games/texas/room/data/Table.h"

#include "games/texas/event/TeaxsEvent.h"
#include "games/texas/room/data/UserSelf.h"
#include "hall/gameData/UserInfo.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

struct RoomModel : testing::Test {
    UserPtr login(int mid, int seatId)
    {
        auto user = std::make_shared<User>(UserRecord{.mid = mid, .seatId = seatId});
        events().dispatch(event.ROOM_USER_LOGIN, user);
        return user;
    }
    void update(const UserRecord& record) { events().dispatch(event.ROOM_USER_UPDATE, record); }
    void inform(const TableInfo& info) { events().dispatch(event.ROOM_GAME_UPDATE, info); }

    Runtime runtime;
    UserInfo& account = makeGlobal(g_UserInfo);
    TeaxsEventTable& event = makeGlobal(TeaxsEvent);
    Table& table = Table::getInstance();
};

TEST_F(RoomModel, DerivesBlindsBuyInAndCountdownFromTheTableInformation)
{
    EXPECT_EQ(table.getChipinTime(), 13);
    inform({.roomName = "Cosy|1|x", .totalTime = 16, .smallMoney = 5, .roomBigMoney = 39});
    inform({.roomStatus = RoomStatus::ROOM_WAIT_STATUS});
    EXPECT_EQ(table.getRoomName(), "Cosy");
    EXPECT_EQ(table.getChipinTime(), 20);
    EXPECT_EQ(table.getBigBlind(), 10);
    EXPECT_EQ(table.getMinBuyChips(), 1);
}

TEST_F(RoomModel, TurnsTheSeatsToTheLocalPlayersAndIgnoresASeatThatIsNone)
{
    for (const int moveId : {3, -1, 6}) {
        inform({.moveId = moveId});
        for (const auto& [seatId, shown] : {std::pair(3, 0), {5, 2}, {0, 3}, {2, 5}})
            EXPECT_EQ(table.getUISeatId(seatId), shown) << moveId;
    }
}

TEST_F(RoomModel, KeepsWhoSitsAndWhoOnlyWatches)
{
    for (const int seatId : {kNoSeat, kSeatCount}) {
        EXPECT_FALSE(login(20, seatId)->getIsSeat());
        EXPECT_TRUE(table.getUser(20) && !table.isSeat(20));
    }
    for (int seatId = 0; seatId < kSeatCount; ++seatId)
        login(10 + seatId, seatId);
    EXPECT_FALSE(table.getEmptySeatId());

    events().dispatch(event.ROOM_USER_STAND, table.getUser(14));
    EXPECT_EQ(table.getEmptySeatId(), 4);
    EXPECT_FALSE(table.getUser(14)->getIsSeat());
    events().dispatch(event.ROOM_USER_LOGOUT, table.getUser(11));
    EXPECT_EQ(table.getEmptySeatId(), 1);
    EXPECT_FALSE(table.getUser(11));

    Table::releaseInstance();
    Table::releaseInstance();
    EXPECT_EQ(Table::getInstance().getSitUserNum(), 0);
}

TEST_F(RoomModel, AnUpdateFindsItsPlayerByIdBeforeSeat)
{
    const UserPtr first = login(10, 0);
    const UserPtr second = login(11, 1);
    update({.seatId = 0, .money = 5, .onlyForData = true});
    update({.mid = 11, .money = 7});
    update({.mid = 99, .seatId = 0, .money = 1});
    update({.seatId = 1, .money = 1, .onlyForUI = true});
    EXPECT_EQ(first->getBuyMoney(), 5);
    EXPECT_EQ(second->getBuyMoney(), 7);
}

TEST_F(RoomModel, ARoundsEndMovesTheBetsIntoThePotsThatItNames)
{
    const UserPtr user = login(10, 0);
    inform({.prizePool = PrizePool{{1, 80}, {2, 20}, {3, 10}, {kPotCount + 1, 999}}});
    update({.seatId = 0, .roundMoney = 30});
    update({.seatId = 0, .roundMoney = 50});
    login(11, kSeatCount);
    update({.mid = 11, .roundMoney = 999});
    EXPECT_EQ(table.getRealPoolsMoney(), 160);
    events().dispatch(event.ROOM_GAME_ROUND, {.prizePool = {{1, 100}, {2, 55}}});
    EXPECT_EQ(table.getRealPoolsMoney(), 165);
    EXPECT_EQ(user->getChipMoney(), 0);
}

TEST_F(RoomModel, ADealAddsToTheBoardAndTableInformationReplacesIt)
{
    inform({.publicCard = PublicCards{{1, 0x02}}});
    events().dispatch(event.ROOM_GAME_PUBLICCARD, {.cards = {{4, 0x35}}});
    EXPECT_EQ(std::pair(table.getPublicCard(1), table.getPublicCard(4)), std::pair(0x02, 0x35));
    inform({.publicCard = PublicCards{{1, 0x03}}});
    EXPECT_EQ(std::pair(table.getPublicCard(1), table.getPublicCard(4)), std::pair(0x03, kNoCard));
}

TEST_F(RoomModel, ReadsLooksAndStatisticsButNoCoinsFromTheBaseInformation)
{
    User user(UserRecord::fromUserInfo(R"({"nick": "Ann", "nickName": "Other", "icon": 7, "iconRobot": "5",
        "money": 9000, "seatId": 2, "maxWin": 40, "historyPai": "3e,3D,zz,,3a"})"));
    EXPECT_EQ(user.getNickName(), "Ann");
    EXPECT_EQ(user.getIcon(), 5);
    EXPECT_EQ(user.getMaxWin(), 40);
    EXPECT_EQ(std::pair(user.getBuyMoney(), user.getSeatId()), std::pair(int64_t{0}, kNoSeat));

    for (const char* text : {"", "[1]", "{", R"({"historyPai": ""})"})
        user.init(UserRecord::fromUserInfo(text));
    EXPECT_THAT(user.getBestCard(), testing::ElementsAre(0x3E, 0x3D, kNoCard, kNoCard, 0x3A));
    user.setBestCard("3e,3d,3c,3b");
    EXPECT_TRUE(user.getBestCard().empty());
}

TEST_F(RoomModel, TheLocalPlayersCoinsAreTheAccounts)
{
    account.mid = 7;
    account.nick = "Me";
    account.money = 900;
    const UserSelf untouched;
    EXPECT_EQ(
        std::tuple(untouched.getMid(), untouched.getNickName(), account.money), std::tuple(7, "Me", 900));
    const UserSelf self({.totalMoney = 500});
    EXPECT_EQ(account.money, 500);
    account.money = 650;
    EXPECT_EQ(self.getTotalMoney(), 650);

    account.money = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(self.getTotalMoney(), kMoneyLimit);
}

} // namespace
} // namespace gamehall
