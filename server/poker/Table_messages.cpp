// The bodies of the messages that describe a table.
#include "server/poker/Table.h"

#include "wire/Json.h"

#include <algorithm>

#include <fmt/format.h>

namespace gamehall::server {
namespace {

constexpr int kRoomWaiting = 0;
constexpr int kRoomStopped = 5;

constexpr int kStanding = -1;
constexpr int kWaiting = 0;
constexpr int kPlaying = 1;

/// What the table shows of a player. It is built from the account, never from what a client sent, and holds
/// no "money", which clients would take for the chips on the table.
std::string shownInfo(const Account& account)
{
    const Account::Record& record = account.record;
    Json info = {{"nick", account.nick}, {"sex", account.sex}, {"icon", account.icon},
        {"winCount", record.wins}, {"loseCount", record.losses}, {"incoming", record.joined},
        {"maxWin", record.maxWin}};
    if (record.bestHand)
        info["historyPai"] = fmt::format("{:02x}", fmt::join(record.bestHand->cards, ","));
    return toJsonText(info);
}

} // namespace

void Table::send(const Member& to, const wire::PacketWriter& packet)
{
    // A guest who is connected again hears nothing until the rejoin has brought them up to date.
    if (!to.personality && !to.offlineSince)
        m_services.sendTo(to.account->mid, packet);
}

void Table::broadcast(const wire::PacketWriter& packet, const Member* except)
{
    for (const Member& each : m_members) {
        if (&each != except)
            send(each, packet);
    }
}

int Table::roomStatus() const
{
    if (m_phase == Phase::Waiting)
        return kRoomWaiting;
    return m_phase == Phase::Paying || m_phase == Phase::Paid ? kRoomStopped
                                                              : static_cast<int>(m_hand->street());
}

int Table::playFlag(const Member& member) const
{
    if (member.seat == kNoSeat)
        return kStanding;
    return isContender(member) ? kPlaying : kWaiting;
}

bool Table::isContender(const Member& member) const
{
    return member.inHand && !m_hand->player(member.seat).folded;
}

HoleCards Table::cardsSeenBy(const Member& viewer, int seat) const
{
    const bool own = viewer.inHand && viewer.seat == seat;
    return own || m_wentToShowdown ? m_hand->player(seat).hole : HoleCards{kNoCard, kNoCard};
}

void Table::writeRoom(wire::PacketWriter& packet) const
{
    packet.writeInt(kSeatCount)
        .writeInt(m_level.id)
        .writeString(m_level.name)
        .writeInt(roomStatus())
        .writeInt64(m_level.maxBuyIn())
        .writeShort(kTurnSeconds);
}

void Table::writePlayer(wire::PacketWriter& packet, const Member& member) const
{
    packet.writeInt(member.account->mid)
        .writeInt(member.seat)
        .writeInt(playFlag(member))
        .writeString(shownInfo(*member.account))
        .writeInt64(member.account->money)
        .writeInt64(member.chips);
}

wire::PacketWriter Table::enteredMessage(const Member& member) const
{
    auto message = packet(Reply::RoomEntered);
    writeRoom(message);
    message.writeInt64(m_level.smallBlind)
        .writeInt(member.seat)
        .writeInt(playFlag(member))
        .writeInt64(member.account->money)
        .writeInt64(member.chips)
        .writeInt(std::ssize(m_members) - 1);
    for (const Member& other : m_members) {
        if (&other != &member)
            writePlayer(message, other);
    }
    return message;
}

wire::PacketWriter Table::arrivalMessage(const Member& member) const
{
    auto message = packet(Reply::PlayerEntered);
    writePlayer(message, member);
    return message;
}

wire::PacketWriter Table::snapshotMessage(const Member& member) const
{
    const auto folded = [this](const Member& each) { return each.inHand && !isContender(each); };
    const auto roundBet = [this](const Member& each) {
        return each.inHand ? m_hand->player(each.seat).roundBet : 0;
    };

    auto message = packet(Reply::Snapshot);
    writeRoom(message);
    message.writeInt(member.seat)
        .writeInt(playFlag(member))
        .writeInt(folded(member))
        .writeInt64(member.account->money)
        .writeInt64(member.chips)
        .writeInt64(roundBet(member));
    if (playFlag(member) == kPlaying) {
        for (const Card card : m_hand->player(member.seat).hole)
            message.writeByte(card);
    }

    message.writeInt(std::ssize(m_members) - 1);
    for (const Member& other : m_members) {
        if (&other == &member)
            continue;
        message.writeInt(other.account->mid)
            .writeInt(other.seat)
            .writeInt(playFlag(other))
            .writeInt(folded(other))
            .writeString(shownInfo(*other.account))
            .writeInt64(other.account->money)
            .writeInt64(other.chips)
            .writeInt64(roundBet(other));
    }
    writeSnapshotOfHand(message);
    return message;
}

void Table::writeSnapshotOfHand(wire::PacketWriter& packet) const
{
    // Unlike the message at the start of a hand, a snapshot is where a client learns the table's blinds.
    packet.writeInt(m_hand ? m_hand->button() : kNoSeat)
        .writeInt(m_hand ? m_hand->smallBlindPlayer().seat : kNoSeat)
        .writeInt64(m_level.smallBlind)
        .writeInt(m_hand ? m_hand->bigBlindPlayer().seat : kNoSeat)
        .writeInt64(2 * m_level.smallBlind);

    const bool running = isHandRunning();
    if (running && m_hand->street() != Street::PreFlop) {
        const auto pots = m_hand->pots();
        packet.writeInt(std::ssize(pots) - 1);
        for (int index = 0; index < std::ssize(pots); ++index)
            packet.writeInt(index).writeInt64(pots[index].amount);
    }

    const std::span<const Card> board = m_hand ? m_hand->board() : std::span<const Card>();
    packet.writeInt(board.empty() ? 0 : static_cast<int>(m_hand->street()));
    for (const Card card : board)
        packet.writeByte(card);

    if (running) {
        const auto turn = openTurn();
        const auto left = std::chrono::ceil<std::chrono::seconds>(m_stepAt - m_services.now());
        packet.writeInt(turn ? turn->seat : kNoSeat).writeShort(turn ? left.count() : 0);
        writeTurnLimits(packet);
    }
}

wire::PacketWriter Table::handStartMessage() const
{
    auto message = packet(Reply::HandStart);
    message.writeInt(roomStatus()).writeInt(m_button).writeInt(std::ssize(m_hand->players()));
    for (const Member& each : m_members) {
        if (!each.inHand)
            continue;
        message.writeInt(each.seat)
            .writeInt64(each.account->money)
            .writeInt64(each.chips)
            .writeInt64(m_hand->player(each.seat).roundBet);
    }
    return message;
}

wire::PacketWriter Table::keySeatsMessage() const
{
    auto message = packet(Reply::KeySeats).writeInt(m_button);
    for (const Hand::Player* blind : {&m_hand->smallBlindPlayer(), &m_hand->bigBlindPlayer()})
        message.writeInt(blind->seat).writeInt64(blind->roundBet);
    return message;
}

void Table::writeTurnLimits(wire::PacketWriter& packet) const
{
    const Hand::Turn turn = openTurn().value_or(Hand::Turn{});
    packet.writeInt64(turn.toCall)
        .writeInt64(turn.minRaise)
        .writeInt64(turn.maxRaise)
        .writeInt64(m_hand->currentBet());
}

wire::PacketWriter Table::turnMessage() const
{
    auto message = packet(Reply::Turn).writeByte(openTurn()->seat);
    writeTurnLimits(message);
    return message;
}

wire::PacketWriter Table::actionMessage(const Hand::Move& move) const
{
    return packet(Reply::Action)
        .writeInt(move.seat)
        .writeByte(static_cast<int8_t>(move.action))
        .writeInt64(move.paid)
        .writeInt64(m_hand->player(move.seat).chips)
        .writeInt64(m_hand->player(move.seat).roundBet);
}

wire::PacketWriter Table::potsMessage() const
{
    const auto pots = m_hand->pots();
    auto message = packet(Reply::RoundEnd).writeByte(std::ssize(pots) - 1);
    for (const Hand::Pot& pot : pots)
        message.writeInt64(pot.amount);
    return message;
}

wire::PacketWriter Table::streetMessage(Street street) const
{
    const bool flop = street == Street::Flop;
    auto message = packet(flop ? Reply::Flop : street == Street::Turn ? Reply::TurnCard : Reply::RiverCard);
    for (const Card card :
        flop ? m_hand->board().first(3) : m_hand->board().subspan(static_cast<size_t>(street), 1))
        message.writeByte(card);
    const bool allIn = !m_hand->turn();
    return message.writeByte(allIn ? 1 : 0);
}

wire::PacketWriter Table::showdownMessage(const Member& viewer) const
{
    auto message = packet(Reply::Showdown).writeByte(m_hand->contenderCount());
    for (const Hand::Player& player : m_hand->players()) {
        if (player.folded)
            continue;
        const HoleCards cards = cardsSeenBy(viewer, player.seat);
        message.writeInt(player.seat)
            .writeByte(cards[0])
            .writeByte(cards[1])
            .writeByte(m_wentToShowdown ? 1 : 0);
    }
    return message;
}

wire::PacketWriter Table::awardMessage(const Member& viewer, const Hand::Award& award)
{
    int64_t amount = 0;
    for (const Hand::Share& share : award.shares)
        amount += share.amount;

    auto message = packet(Reply::PotPaid)
                       .writeByte(award.pot)
                       .writeInt64(amount)
                       .writeByte(m_hand->contenderCount())
                       .writeByte(std::ssize(award.shares));
    for (const Hand::Share& share : award.shares) {
        const HoleCards cards = cardsSeenBy(viewer, share.seat);
        const BestHand best = m_wentToShowdown ? bestHand(cards, m_hand->board()) : BestHand{};
        message.writeInt(share.seat)
            .writeInt64(seated(share.seat)->chips)
            .writeByte(cards[0])
            .writeByte(cards[1])
            .writeByte(static_cast<int8_t>(best.rank.type));
        for (const Card card : best.cards)
            message.writeByte(card);
    }
    return message;
}

/// The room says nothing of its own to a player who has been stood up.
wire::PacketWriter Table::buyInHintMessage(const Member& guest) const
{
    // Short, because a banner follows a guest who leaves, and would cover the lobby's settlement.
    constexpr int kShownMs = 5'000;
    const std::string_view hint = guest.account->money >= m_level.minBuyIn()
        ? "Press OK on the empty seat to buy in again."
        : "Too few coins for this table. Press Back for the lobby.";
    return packet(Reply::Banner).writeString(toJsonText({{"content", hint}, {"displayTime", kShownMs}}));
}

wire::PacketWriter Table::playerInfoMessage(const Member* subject, int mid)
{
    const Account::Record record = subject ? subject->account->record : Account::Record{};
    return packet(Reply::PlayerInfo)
        .writeInt(subject ? 0 : 1)
        .writeInt(mid)
        .writeString(subject ? shownInfo(*subject->account) : "")
        .writeInt(record.wins)
        .writeInt(record.losses);
}

} // namespace gamehall::server
