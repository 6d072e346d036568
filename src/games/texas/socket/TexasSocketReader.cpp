#include "games/texas/socket/TexasSocketReader.h"

#include "games/texas/event/TeaxsEvent.h"
#include "games/texas/socket/TexasSocketCMD.h"
#include "wire/Packet.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <utility>

// The records list their fields in the order of the wire, and a braced initialiser is evaluated from left to
// right, so most messages are read by one expression.

namespace gamehall {
namespace {

namespace S2C = TexasSocketCMD::S2C;
using wire::PacketReader;

/// Set while a packet is read once it has shown a figure or a record that no table can have. Reading runs on
/// the one thread of the program, a packet at a time.
bool s_unreadable = false;

void refuse()
{
    s_unreadable = true;
}

/// A win or loss, which may be below zero.
int64_t readGainOrLoss(PacketReader& packet)
{
    return std::clamp(packet.readInt64(), -kMoneyLimit, kMoneyLimit);
}

/// The chips in front of a player, the coins of an account, a bet, a pot or a blind: never below zero, and
/// short of the reader's limit, which only a spoilt figure reaches.
int64_t readMoney(PacketReader& packet)
{
    const int64_t money = readGainOrLoss(packet);
    if (money < 0 || money >= kMoneyLimit)
        refuse();
    return money;
}

/// A row of the table whose packet, once its reading has refused it, is announced as unreadable data
/// instead. The command stays its own, so that a wait for it ends all the same.
struct CheckedRow {
    template <class Reply>
    CheckedRow(const ReplyId<Reply>& id, std::type_identity_t<Reply (*)(PacketReader&)> readRecord)
        : row(id.id(), [id, readRecord](PacketReader& packet) {
            s_unreadable = false;
            Reply record = readRecord(packet);
            if (std::exchange(s_unreadable, false)) {
                return ReceivedPacket{id.id(), describeRecord(record), [cmd = id.id()] {
                                          if (TeaxsEvent)
                                              events().dispatch(TeaxsEvent->ROOM_DATA_UNREADABLE, cmd);
                                      }};
            }
            return ReceivedPacket{id.id(), describeRecord(record),
                [id, record = std::move(record)] { events().dispatch(id, record); }};
        })
    {
    }

    TVSocketReader::Row row;
};

std::vector<TVSocketReader::Row> checked(std::initializer_list<CheckedRow> rows)
{
    std::vector<TVSocketReader::Row> table;
    table.reserve(rows.size());
    for (const CheckedRow& checkedRow : rows)
        table.push_back(checkedRow.row);
    return table;
}

bool isSeatOf(const RoomSnapshot& room, int seatId)
{
    return seatId == kNoSeat || (seatId >= 0 && seatId < room.maxCount);
}

/// The players of a snapshot, each of whose records must be there in full and name a seat of the table.
std::vector<RoomPlayer> readSnapshotPlayers(
    PacketReader& packet, const RoomSnapshot& room, RoomPlayer (*readPlayer)(PacketReader&))
{
    const int count = packet.readInt();
    std::vector<RoomPlayer> players = packet.readList(count, [&] { return readPlayer(packet); });
    const bool seated =
        std::ranges::all_of(players, [&](const RoomPlayer& player) { return isSeatOf(room, player.seatId); });
    if (packet.overran() || std::ssize(players) != count || !seated)
        refuse();
    return players;
}

/// A snapshot is judged as a whole, for sound fields at its start are no sign that the rest is sound.
void judgeSnapshot(const RoomSnapshot& room)
{
    if (!isSeatOf(room, room.seatId) || room.keySeats.smallMoney <= 0)
        refuse();
}

CardByte readCard(PacketReader& packet)
{
    const CardByte card = packet.readByte();
    return card == 0 || isCard(card) ? card : kNoCard;
}

/// Stops at the end of the body, and leaves out an entry that the body holds only in part: its missing chips
/// and coins would be taken for none.
template <class ReadEntry>
auto readList(PacketReader& packet, int64_t count, ReadEntry readEntry)
{
    const bool wasCut = packet.overran();
    auto entries = packet.readList(count, [&] { return readEntry(packet); });
    if (!wasCut && packet.overran() && !entries.empty())
        entries.pop_back();
    return entries;
}

PublicCards readPublicCards(PacketReader& packet, int first, int last)
{
    PublicCards cards;
    for (int position = first; position <= last; ++position)
        cards[position] = readCard(packet);
    return cards;
}

bool hasBoard(RoomStatus status)
{
    return status >= RoomStatus::ROOM_FOLD_STATUS && status <= RoomStatus::ROOM_RIVER_STATUS;
}

RoomPlayer onPlayerLogin(PacketReader& packet)
{
    return {.mid = packet.readInt(),
        .seatId = packet.readInt(),
        .playFlag = PlayState{packet.readInt()},
        .userInfo = packet.readString(),
        .totalMoney = readMoney(packet),
        .money = readMoney(packet)};
}

KeySeatInfo onKeySeatInfo(PacketReader& packet)
{
    return {.dealSeatId = packet.readInt(),
        .smallSeatId = packet.readInt(),
        .smallMoney = readMoney(packet),
        .bigSeatId = packet.readInt(),
        .bigMoney = readMoney(packet)};
}

/// The fields with which both snapshots begin.
RoomSnapshot readRoom(PacketReader& packet)
{
    return {.maxCount = packet.readInt(),
        .roomLevel = packet.readInt(),
        .roomName = packet.atEnd() ? std::nullopt : std::optional(packet.readString()),
        .roomStatus = RoomStatus{packet.readInt()},
        .roomBigMoney = readMoney(packet),
        .totalTime = packet.readShort()};
}

RoomSnapshot onRoomLoginSuccess(PacketReader& packet)
{
    RoomSnapshot room = readRoom(packet);
    room.roomName = room.roomName.value_or("");
    room.keySeats.smallMoney = readMoney(packet);
    room.seatId = packet.readInt();
    room.playFlag = PlayState{packet.readInt()};
    room.totalMoney = readMoney(packet);
    room.money = readMoney(packet);
    room.playerInfo = readSnapshotPlayers(packet, room, onPlayerLogin);
    judgeSnapshot(room);
    return room;
}

RoomPlayer readRejoinPlayer(PacketReader& packet)
{
    RoomPlayer player{
        .mid = packet.readInt(), .seatId = packet.readInt(), .playFlag = PlayState{packet.readInt()}};
    player.isFold = packet.readInt() == 1;
    player.userInfo = packet.readString();
    player.totalMoney = readMoney(packet);
    player.money = readMoney(packet);
    player.roundMoney = readMoney(packet);
    return player;
}

PrizePool readRejoinPots(PacketReader& packet)
{
    PrizePool pots;
    const int sidePots = packet.readInt();
    for (int64_t i = 0; i <= sidePots && !packet.atEnd(); ++i) {
        const int index = packet.readInt();
        const int64_t money = readMoney(packet);
        if (index >= 0 && index < kPotCount)
            pots[index + 1] = money;
    }
    return pots;
}

TurnInProgress readTurn(PacketReader& packet)
{
    return {.svrSeatId = packet.readInt(),
        .svrTime = packet.readShort(),
        .betMoney = readMoney(packet),
        .smallBet = readMoney(packet),
        .bigBet = readMoney(packet),
        .maxRoundChip = readMoney(packet)};
}

RoomSnapshot onRoomReconnectSuccess(PacketReader& packet)
{
    RoomSnapshot room = readRoom(packet);
    room.seatId = packet.readInt();
    room.playFlag = PlayState{packet.readInt()};
    room.isFold = packet.readInt() == 1;
    room.totalMoney = readMoney(packet);
    room.money = readMoney(packet);
    room.roundMoney = readMoney(packet);
    if (room.playFlag == PlayState::PLAY_STATUS) {
        room.oneCard = readCard(packet);
        room.twoCard = readCard(packet);
    }
    room.playerInfo = readSnapshotPlayers(packet, room, readRejoinPlayer);
    room.keySeats = onKeySeatInfo(packet);
    judgeSnapshot(room);
    if (!room.roomName || room.keySeats.bigMoney <= 0)
        refuse();
    if (hasBoard(room.roomStatus))
        room.prizePool = readRejoinPots(packet);
    room.publicType = RoomStatus{packet.readInt()};
    if (hasBoard(*room.publicType))
        room.publicCard = readPublicCards(packet, 1, static_cast<int>(*room.publicType) + 1);
    if (room.roomStatus != RoomStatus::ROOM_WAIT_STATUS && room.roomStatus != RoomStatus::ROOM_STOP_STATUS)
        room.turn = readTurn(packet);
    return room;
}

RoomLoginError onRoomLoginError(PacketReader& packet)
{
    return {LoginErrorType{packet.readByte(-1)}};
}

GameExist onCheckGameExist(PacketReader& packet)
{
    return {.gameId = packet.readInt(-1), .tableId = packet.readInt(-1), .severId = packet.readInt(-1)};
}

PlayerLogout onPlayerLogout(PacketReader& packet)
{
    return {packet.readInt()};
}

SitFailed onSitFailed(PacketReader& packet)
{
    return {SitDownErrorType{packet.readInt()}};
}

template <bool NamesPlayer>
UserSit onSit(PacketReader& packet)
{
    return {.seatId = packet.readInt(),
        .mid = NamesPlayer ? std::optional(packet.readInt()) : std::nullopt,
        .totalMoney = readMoney(packet),
        .money = readMoney(packet),
        .playFlag = PlayState{packet.readInt()}};
}

UserStand onUserStand(PacketReader& packet)
{
    return {.seatId = packet.readInt(), .money = readMoney(packet)};
}

LeaveSeatReply onLeaveSeatRet(PacketReader& packet)
{
    return {.mid = packet.readInt(),
        .ret = packet.atEnd() ? std::nullopt : std::optional(packet.readInt()),
        .action = packet.atEnd() ? std::nullopt : std::optional(LeaveSeatAction{packet.readInt()})};
}

LeaveSeatBroadcast onLeaveBroadcast(PacketReader& packet)
{
    // A hold of fewer seconds than none has none left.
    return {.mid = packet.readInt(),
        .action = LeaveSeatAction{packet.readInt()},
        .remainLeaveTime = std::max(packet.readInt(), 0)};
}

PlayerInfoReply onGetPlayerInfo(PacketReader& packet)
{
    return {.retCode = packet.readInt(),
        .uid = packet.readInt(),
        .userInfo = packet.readString(),
        .winCount = packet.readInt(),
        .loseCount = packet.readInt()};
}

HandStart::Player readStartingPlayer(PacketReader& packet)
{
    return {.seatId = packet.readInt(),
        .totalMoney = readMoney(packet),
        .money = readMoney(packet),
        .betMoney = readMoney(packet)};
}

HandStart onGameStart(PacketReader& packet)
{
    return {.roomStatus = RoomStatus{packet.readInt()},
        .dealSeatId = packet.readInt(),
        .playerInfo = readList(packet, packet.readInt(), readStartingPlayer)};
}

DealPreflop onDealCard(PacketReader& packet)
{
    return {.card1 = readCard(packet), .card2 = readCard(packet)};
}

template <int First, int Last>
DealPublic onDealPublic(PacketReader& packet)
{
    return {.cards = readPublicCards(packet, First, Last), .delayFlag = packet.readByte() != 0};
}

StartChipin onStartChipin(PacketReader& packet)
{
    // The one seat of the protocol that is a byte.
    return {.betSeatId = packet.readByte(),
        .betMoney = readMoney(packet),
        .smallMoney = readMoney(packet),
        .bigMoney = readMoney(packet),
        .maxRoundChip = readMoney(packet)};
}

UserAction onUserAction(PacketReader& packet)
{
    return {.seatId = packet.readInt(),
        .iOptType = BetType{packet.readByte()},
        .betMoney = readMoney(packet),
        .money = readMoney(packet),
        .roundMoney = readMoney(packet)};
}

RoundEnd onRoundEnd(PacketReader& packet)
{
    RoundEnd round{.nPot = packet.readByte()};
    for (int id = 1; id <= round.nPot + 1 && isPotId(id) && !packet.atEnd(); ++id)
        round.prizePool[id] = readMoney(packet);
    return round;
}

ShowPreflop::Player readShownCards(PacketReader& packet)
{
    return {.seatId = packet.readInt(),
        .oneCard = readCard(packet),
        .twoCard = readCard(packet),
        .response = packet.readByte() == 1};
}

ShowPreflop onShowPreflop(PacketReader& packet)
{
    return {readList(packet, packet.readByte(), readShownCards)};
}

PotWinner readWinner(PacketReader& packet)
{
    return {.seatId = packet.readInt(),
        .money = readMoney(packet),
        .oneCard = readCard(packet),
        .twoCard = readCard(packet),
        .handType = HandType{packet.readByte()},
        .best = {readCard(packet), readCard(packet), readCard(packet), readCard(packet), readCard(packet)}};
}

PotAward onFinalGame(PacketReader& packet)
{
    PotAward award{.nPot = packet.readByte(),
        .poolMoney = readMoney(packet),
        .playCard = packet.readByte(),
        .winPlay = readList(packet, packet.readByte(), readWinner)};
    for (const PotWinner& winner : award.winPlay)
        award.cardType = std::max(award.cardType, winner.handType);
    return award;
}

UserUpdateExp::Player readExp(PacketReader& packet)
{
    return {.seatId = packet.readInt(), .addExp = packet.readShort()};
}

UserUpdateExp onUserUpdateExp(PacketReader& packet)
{
    return {readList(packet, packet.readInt(), readExp)};
}

HandEnd onEndGame(PacketReader& packet)
{
    return {.tableId = packet.readInt(),
        .gameCount = packet.readInt(),
        .totalMoney = readMoney(packet),
        .money = readMoney(packet)};
}

GameOverSettle onGameOverSettle(PacketReader& packet)
{
    return {.uid = packet.readInt(),
        .changeMoney = readGainOrLoss(packet),
        .roundNum = packet.readInt(),
        .incomingNum = packet.readInt(),
        .showCardNum = packet.readInt(),
        .roundwin = packet.readInt()};
}

FeeBroadcast onFeeGirl(PacketReader& packet)
{
    return {.retCode = FeeBroadcast::Result{packet.readInt()},
        .mid = packet.readInt(),
        .totalMoney = readMoney(packet),
        .money = readMoney(packet),
        .tipMoney = packet.readInt()};
}

AutoBuyChips onAutoBuyChips(PacketReader& packet)
{
    return {.mid = packet.readInt(), .money = readMoney(packet), .totalMoney = readMoney(packet)};
}

BuyChipResult onBuyResult(PacketReader& packet)
{
    return {.retCode = packet.readInt(), .buyMoney = readMoney(packet)};
}

AddMoney onAddMoney(PacketReader& packet)
{
    return {.addMoney = readMoney(packet),
        .totalMoney = readMoney(packet),
        .money = readMoney(packet),
        .mid = packet.readInt()};
}

LuckyMoneyReply onLuckyMoneyRet(PacketReader& packet)
{
    return {packet.atEnd() ? std::nullopt : std::optional(packet.readInt())};
}

LuckyMoneyBroadcast::Receiver readReceiver(PacketReader& packet)
{
    return {.mid = packet.readInt(), .totalMoney = readMoney(packet), .luckyMoney = packet.readInt()};
}

LuckyMoneyBroadcast onLuckyMoneyBroadcast(PacketReader& packet)
{
    return {.fromMid = packet.readInt(),
        .totalMoney = readMoney(packet),
        .sendLuckymoney = packet.readInt(),
        .toUsers = readList(packet, packet.readInt(), readReceiver),
        .girlFee = packet.readInt()};
}

LuckyMoneyConfig onLuckyMoneyConfig(PacketReader& packet)
{
    return {.lucky_money_open = packet.readInt(), .lucky_money_list = packet.readString()};
}

} // namespace

TexasSocketReader::TexasSocketReader()
    : TVSocketReader(checked({
        {S2C::ROOM_LOGIN_ERROR, onRoomLoginError},
        {S2C::ROOM_LOGIN_SUCCESS, onRoomLoginSuccess},
        {S2C::ROOM_RECONNECT, onRoomReconnectSuccess},
        {S2C::SERVER_GAME_EXIST, onCheckGameExist},
        {S2C::GAME_OVER_SETTLE, onGameOverSettle},
        {S2C::BROADCAST_PLAYER_LOGIN, onPlayerLogin},
        {S2C::BROADCAST_PLAYER_LOGOUT, onPlayerLogout},
        {S2C::SIT_FAILED, onSitFailed},
        {S2C::SIT_SUCCESS, onSit<false>},
        {S2C::BROADCAST_USER_SIT, onSit<true>},
        {S2C::BROADCAST_USER_STAND, onUserStand},
        {S2C::LEAVESEAT, onLeaveSeatRet},
        {S2C::LEAVESEAT_BROADCAST, onLeaveBroadcast},
        {S2C::GET_PLAYERINFO, onGetPlayerInfo},
        {S2C::BROADCAST_GAME_START, onGameStart},
        {S2C::KEY_SEAT_INFO, onKeySeatInfo},
        {S2C::DEAL_PREFLOP, onDealCard},
        {S2C::START_CHIPIN, onStartChipin},
        {S2C::USER_ACTION, onUserAction},
        {S2C::ROUND_END, onRoundEnd},
        {S2C::DEAL_FLOP, onDealPublic<1, 3>},
        {S2C::DEAL_TURN, onDealPublic<4, 4>},
        {S2C::DEAL_RIVER, onDealPublic<5, 5>},
        {S2C::SHOW_PREFLOP, onShowPreflop},
        {S2C::FINAL_GAME, onFinalGame},
        {S2C::USER_UPDATE_EXP, onUserUpdateExp},
        {S2C::BROADCAST_END_GAME, onEndGame},
        {S2C::BROADCAST_FEE, onFeeGirl},
        {S2C::AUTO_BUY_CHIPS, onAutoBuyChips},
        {S2C::BROADCAST_USER_BUYCHIP, onBuyResult},
        {S2C::ADD_MONEY, onAddMoney},
        {S2C::LUCKYMONEY, onLuckyMoneyRet},
        {S2C::LUCKYMONEY_BROADCAST, onLuckyMoneyBroadcast},
        {S2C::LUCKYMONEY_CONFIG, onLuckyMoneyConfig},
    }))
{
}

} // namespace gamehall
