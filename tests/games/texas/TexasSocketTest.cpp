#include "games/texas/event/TeaxsEvent.h"
#include "games/texas/socket/TexasSocketCMD.h"
#include "hall/common/socket/TVSocket.h"
#include "support/TexasFixture.h"

#include <sstream>

namespace gamehall {
namespace {

using namespace TexasSocketCMD;
using testing::ElementsAre;

/// Each word is one field in hexadecimal, and `L` before it pads it to the eight bytes of an amount.
std::string padAmounts(const std::string& fields)
{
    std::string digits;
    std::istringstream words(fields);
    for (std::string word; words >> word;)
        digits += word.front() == 'L' ? fmt::format("{:0>16}", word.substr(1)) : word;
    return digits;
}

struct TexasSocket : TexasFixture {
    template <class Message>
    Message read(const ReplyId<Message>& id, const std::string& fields)
    {
        const auto heard = listenTo(id);
        receive(id.id(), bytes(padAmounts(fields)));
        return heard->at(0);
    }

    /// A rejoin at seat 2 with one other player, around the blocks that depend on the state of the hand.
    RoomSnapshot rejoin(int status, const std::string& self, const std::string& board)
    {
        return read(S2C::ROOM_RECONNECT,
            fmt::format("00000006 00000001 00000001 41 0000000{} L07d0 000c 00000002 {} "
                        "00000001 00000009 00000004 00000001 00000001 00000002 7b7d L64 L32 L0a "
                        "00000004 00000002 L05 00000003 L0a {}",
                status, self, board));
    }
};

TEST_F(TexasSocket, ReadsARoomEntry)
{
    const RoomSnapshot room = read(S2C::ROOM_LOGIN_SUCCESS,
        "00000006 00000003 00000003 417c31 00000005 L07d0 000c L05 00000002 ffffffff L0100000000 L03e8 "
        "00000001 00000009 00000004 00000001 00000002 7b7d L64 L32");
    EXPECT_EQ(std::tie(room.maxCount, room.roomLevel, room.roomName, room.roomStatus, room.roomBigMoney),
        std::tuple(6, 3, "A|1", RoomStatus::ROOM_STOP_STATUS, 2000));
    EXPECT_EQ(std::tie(room.totalTime, room.keySeats.smallMoney, room.keySeats.smallSeatId),
        std::tuple(12, 5, kNoSeat));
    EXPECT_EQ(std::tie(room.seatId, room.playFlag, room.totalMoney, room.money),
        std::tuple(2, PlayState::STANT_STATUS, int64_t{1} << 32, 1000));
    const RoomPlayer& other = room.playerInfo.at(0);
    EXPECT_EQ(
        std::tie(other.mid, other.seatId, other.playFlag, other.userInfo, other.totalMoney, other.money),
        std::tuple(9, 4, PlayState::PLAY_STATUS, "{}", 100, 50));
}

TEST_F(TexasSocket, ARejoinHasOnlyTheBlocksThatTheHandHasReached)
{
    const std::string waiting = "00000000 00000000 L1388 L03e8 L00";
    const std::string playing = "00000001 00000000 L1388 L03e8 L14 3e 2d";
    const std::string turn = "00000004 000f L0a L14 L01f4 L1e";

    for (const int status : {0, 5}) {
        const RoomSnapshot idle = rejoin(status, waiting, "00000000");
        EXPECT_FALSE(idle.oneCard || idle.prizePool || idle.publicCard || idle.turn);
        const KeySeatInfo& key = idle.keySeats;
        EXPECT_EQ(std::tie(key.dealSeatId, key.smallSeatId, key.smallMoney, key.bigSeatId, key.bigMoney),
            std::tuple(4, 2, 5, 3, 10));
    }

    const RoomSnapshot preflop = rejoin(1, playing, "00000001 " + turn);
    EXPECT_EQ(std::tie(preflop.isFold, preflop.money, preflop.roundMoney, preflop.oneCard, preflop.twoCard),
        std::tuple(false, 1000, 20, 0x3E, 0x2D));
    const RoomPlayer& other = preflop.playerInfo.at(0);
    EXPECT_EQ(std::tie(other.mid, other.isFold, other.userInfo, other.money, other.roundMoney),
        std::tuple(9, true, "{}", 50, 10));
    EXPECT_FALSE(preflop.prizePool || preflop.publicCard);
    EXPECT_EQ(preflop.turn.value().maxRoundChip, 30);

    const RoomSnapshot river =
        rejoin(4, playing, "00000002 00000000 L64 7fffffff L01 00000002 L28 00000004 02 13 24 35 0e " + turn);
    EXPECT_EQ(river.prizePool, (PrizePool{{1, 100}, {3, 40}}));
    EXPECT_EQ(river.publicCard, (PublicCards{{1, 0x02}, {2, 0x13}, {3, 0x24}, {4, 0x35}, {5, 0x0E}}));
    const TurnInProgress running = river.turn.value();
    EXPECT_EQ(
        std::tie(running.svrSeatId, running.svrTime, running.betMoney, running.smallBet, running.bigBet),
        std::tuple(4, 15, 10, 20, 500));
}

TEST_F(TexasSocket, ReadsTheMessagesOfAHand)
{
    const HandStart start =
        read(S2C::BROADCAST_GAME_START, "00000001 00000003 00000001 00000005 L64 L32 L05");
    EXPECT_EQ(std::tie(start.dealSeatId, start.playerInfo.at(0).seatId, start.playerInfo.at(0).money),
        std::tuple(3, 5, 50));
    const StartChipin turn = read(S2C::START_CHIPIN, "04 L0a L14 L01f4 L1e");
    EXPECT_EQ(std::tie(turn.betSeatId, turn.betMoney, turn.smallMoney, turn.bigMoney, turn.maxRoundChip),
        std::tuple(4, 10, 20, 500, 30));
    const UserAction action = read(S2C::USER_ACTION, "00000004 03 L0a L28 L14");
    EXPECT_EQ(std::tie(action.seatId, action.iOptType, action.betMoney, action.money, action.roundMoney),
        std::tuple(4, BetType::CHIPIN_CALL, 10, 40, 20));
    EXPECT_EQ(read(S2C::ROUND_END, "01 L64 L28").prizePool, (PrizePool{{1, 100}, {2, 40}}));
    EXPECT_EQ(read(S2C::DEAL_FLOP, "02 13 24 00").cards, (PublicCards{{1, 0x02}, {2, 0x13}, {3, 0x24}}));
    EXPECT_EQ(read(S2C::DEAL_TURN, "35 01").cards, (PublicCards{{4, 0x35}}));
    EXPECT_EQ(read(S2C::DEAL_RIVER, "0e 00").cards, (PublicCards{{5, 0x0E}}));
    const auto shown = read(S2C::SHOW_PREFLOP, "01 00000002 3e 2d 01").playerInfo.at(0);
    EXPECT_EQ(std::tie(shown.seatId, shown.oneCard, shown.twoCard, shown.response),
        std::tuple(2, 0x3E, 0x2D, true));

    const PotAward award = read(S2C::FINAL_GAME,
        "01 L64 03 02 00000002 L96 3e 2d 04 02 03 04 05 06 00000005 Lc8 1e 0d 01 12 13 14 15 17");
    EXPECT_EQ(std::tie(award.nPot, award.poolMoney, award.playCard, award.cardType),
        std::tuple(1, 100, 3, HandType::ETYPE_STRAIGHT));
    const PotWinner& second = award.winPlay.at(1);
    EXPECT_EQ(std::tie(second.seatId, second.money, second.oneCard, second.best[4]),
        std::tuple(5, 200, 0x1E, 0x17));
    EXPECT_EQ(read(S2C::BROADCAST_END_GAME, "00000001 00000002 L64 L32").money, 50);
}

TEST_F(TexasSocket, ReadsSeatsAndCoinsInEachMessagesOwnOrder)
{
    const UserSit own = read(S2C::SIT_SUCCESS, "00000003 L64 L32 00000000");
    EXPECT_EQ(std::tie(own.seatId, own.mid, own.totalMoney, own.money), std::tuple(3, std::nullopt, 100, 50));
    const UserSit other = read(S2C::BROADCAST_USER_SIT, "00000003 00000009 L64 L32 00000000");
    EXPECT_EQ(std::tie(other.seatId, other.mid, other.totalMoney, other.money), std::tuple(3, 9, 100, 50));
    const AutoBuyChips bought = read(S2C::AUTO_BUY_CHIPS, "00000009 L32 L64");
    EXPECT_EQ(std::tie(bought.mid, bought.totalMoney, bought.money), std::tuple(9, 100, 50));
    const FeeBroadcast fee = read(S2C::BROADCAST_FEE, "00000000 00000009 L64 L32 00000005");
    EXPECT_EQ(std::tie(fee.mid, fee.totalMoney, fee.money, fee.tipMoney), std::tuple(9, 100, 50, 5));
    const GameOverSettle settle =
        read(S2C::GAME_OVER_SETTLE, "00000007 fffffffffffffff6 00000004 00000003 00000002 00000001");
    EXPECT_EQ(std::tie(settle.changeMoney, settle.roundNum, settle.incomingNum, settle.showCardNum,
                  settle.roundwin),
        std::tuple(-10, 4, 3, 2, 1));
    const auto lucky =
        read(S2C::LUCKYMONEY_BROADCAST, "00000009 L64 0000000a 00000001 00000007 L32 00000006 00000004");
    EXPECT_EQ(std::tie(lucky.toUsers.at(0).luckyMoney, lucky.girlFee), std::tuple(6, 4));
}

TEST_F(TexasSocket, DamagedMessagesStayWithinBounds)
{
    EXPECT_EQ(read(S2C::ROOM_LOGIN_ERROR, "").errorType, LoginErrorType{-1});
    EXPECT_EQ(read(S2C::SERVER_GAME_EXIST, "").severId, -1);
    EXPECT_EQ(read(S2C::USER_UPDATE_EXP, "7fffffff 00000001 0002").playerInfo.size(), 1u);
    EXPECT_TRUE(read(S2C::USER_UPDATE_EXP, "ffffffff 00000001 0002").playerInfo.empty());
    EXPECT_EQ(read(S2C::ROUND_END, "7f L01 L02 L03 L04 L05 L06").prizePool.size(), size_t{kPotCount});
    EXPECT_EQ(read(S2C::DEAL_FLOP, "42 0f").cards, (PublicCards{{1, kNoCard}, {2, kNoCard}, {3, 0}}));
    EXPECT_LT(read(S2C::GAME_OVER_SETTLE, "00000007 7fffffffffffffff 00000004 00000003 00000002 00000001")
                  .changeMoney,
        INT64_MAX / 100);
    const LeaveSeatReply cut = read(S2C::LEAVESEAT, "00000009");
    EXPECT_EQ(std::tie(cut.mid, cut.ret, cut.action), std::tuple(9, std::nullopt, std::nullopt));
}

TEST_F(TexasSocket, AnAmountBelowZeroOrAtTheLimitOrAnUnsoundSnapshotIsUnreadable)
{
    const auto unreadable = listenTo(TeaxsEvent->ROOM_DATA_UNREADABLE);
    const auto stands = listenTo(S2C::BROADCAST_USER_STAND);
    const auto actions = listenTo(S2C::USER_ACTION);
    const auto ends = listenTo(S2C::BROADCAST_END_GAME);
    const auto snapshots = listenTo(S2C::ROOM_RECONNECT);
    const auto entries = listenTo(S2C::ROOM_LOGIN_SUCCESS);
    const std::string player = "00000009 00000004 00000001 00000001 00000002 7b7d L64 L32 L0a";
    // A rejoin at seat 2 with the one player above, between hands, whose blinds are 5 and 10.
    const auto rejoin = [&](const std::string& seat, const std::string& players, const std::string& blinds) {
        return padAmounts(
            fmt::format("00000006 00000001 00000001 41 00000000 L07d0 000c {} 00000000 00000000 "
                        "L1388 L03e8 L00 {} 00000004 00000002 {} 00000000",
                seat, players, blinds));
    };
    const std::pair<int32_t, std::string> spoilt[] = {
        {S2C::BROADCAST_USER_STAND.id(), padAmounts("00000001 7fffffffffffffff")},
        {S2C::BROADCAST_USER_STAND.id(), padAmounts("00000001 L38d7ea4c68000")},
        {S2C::USER_ACTION.id(), padAmounts("00000004 03 L0a ffffffffffffffff L14")},
        {S2C::USER_ACTION.id(), padAmounts("00000004 03 fffffffffffffff6 L28 fffffffffffffff6")},
        {S2C::ROUND_END.id(), padAmounts("00 fffffffffffffff6")},
        {S2C::BROADCAST_END_GAME.id(), padAmounts("00000001 00000002 fffffffffffffc18 L32")},
        {S2C::ROOM_RECONNECT.id(), rejoin("00000007", "00000001 " + player, "L05 00000003 L0a")},
        {S2C::ROOM_RECONNECT.id(), rejoin("00000002", "00000002 " + player, "L05 00000003 L0a")},
        {S2C::ROOM_RECONNECT.id(), rejoin("00000002", "00000001 " + player, "L00 00000003 L0a")},
        {S2C::ROOM_RECONNECT.id(), rejoin("00000002", "00000001 " + player, "L05 00000003 L00")},
        {S2C::ROOM_RECONNECT.id(),
            rejoin("00000002", "00000001 00000009 00000006" + player.substr(17), "L05 00000003 L0a")},
        {S2C::ROOM_LOGIN_SUCCESS.id(),
            padAmounts("00000006 00000003 00000003 417c31 00000005 L07d0 000c L00 "
                       "00000002 ffffffff L0100000000 L03e8 00000000")},
    };
    for (const auto& [cmd, body] : spoilt) {
        SCOPED_TRACE(body);
        const size_t before = unreadable->size();
        receive(cmd, bytes(body));
        ASSERT_EQ(unreadable->size(), before + 1);
        EXPECT_EQ(unreadable->back(), cmd);
    }
    EXPECT_TRUE(
        stands->empty() && actions->empty() && ends->empty() && snapshots->empty() && entries->empty());

    // What is sound is heard, and so is the one figure that may be below zero: a win or loss.
    receive(S2C::ROOM_RECONNECT.id(), bytes(rejoin("00000002", "00000001 " + player, "L05 00000003 L0a")));
    receive(S2C::BROADCAST_USER_STAND.id(), bytes(padAmounts("00000001 L00")));
    EXPECT_EQ(read(S2C::GAME_OVER_SETTLE, "00000007 fffffffffffffff6 00000004 00000003 00000002 00000001")
                  .changeMoney,
        -10);
    EXPECT_EQ(snapshots->size(), 1u);
    EXPECT_EQ(stands->size(), 1u);
    EXPECT_EQ(unreadable->size(), std::size(spoilt));
}

TEST_F(TexasSocket, WritesRequests)
{
    const RequestOptions untracked{.time = 0};
    g_TVSocket->sendMsg(
        C2S::ROOM_SEND_LOGIN, {.roomId = 0x4D2, .mid = 7, .key = "k", .userInfo = "{}"}, untracked);
    g_TVSocket->sendMsg(C2S::CHIPIN, {BetType::CHIPIN_RAISE, 300}, untracked);
    g_TVSocket->sendMsg(C2S::SIT_REQUEST, {.buyChipsNum = 5'000'000'000}, untracked);
    g_TVSocket->sendMsg(C2S::USER_BUYCHIP, {.autoBuy = true, .money = 16}, untracked);
    g_TVSocket->sendMsg(C2S::USER_STAND, {}, untracked);
    EXPECT_THAT(sentHex(),
        ElementsAre("1001:000004d200000007000000016b000000027b7d00000001", "200c:04000000000000012c",
            "2003:ffffffff7fffffff", "1032:00010000000000000010", "2002:"));
}

TEST_F(TexasSocket, OnlyASnapshotOrAnErrorEndsTheWaitOfARejoin)
{
    for (const bool isAnswered : {true, false}) {
        bool timedOut = false;
        g_TVSocket->sendMsg(
            C2S::ROOM_SEND_LOGIN, {}, {.time = 500, .delay = 400, .onTimeout = [&] { timedOut = true; }});
        read(S2C::SERVER_GAME_EXIST, "");
        // An empty snapshot is unreadable, and ends the wait all the same.
        if (isAnswered)
            receive(S2C::ROOM_RECONNECT.id());
        advance(600);
        EXPECT_NE(timedOut, isAnswered);
    }
}

} // namespace
} // namespace gamehall
