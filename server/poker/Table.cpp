#include "server/poker/Table.h"

#include <algorithm>
#include <stdexcept>

namespace gamehall::server {
namespace {

using namespace std::chrono_literals;

constexpr int kFirstComputerMid = 901;
/// Lets the seats of the first guest's screen settle before the first deal.
constexpr Millis kOpeningPause = 1500ms;
/// Longer than a client's whole cycle of reconnects.
constexpr Millis kOfflineLimit = 90s;
constexpr std::chrono::seconds kHoldTime = 300s;

enum class SitError { SeatTaken = 1, TooFewCoins = 2 };
enum class TipResult { Paid = 0, Standing = 1, TooFewChips = 2 };
enum class HoldAction { Begin = 1, End = 2 };

} // namespace

Table::Table(Services& services, int id, const Level& level)
    : m_services(services)
    , m_id(id)
    , m_level(level)
{
    addComputerPlayers();
    after(kOpeningPause, &Table::startHand);
}

int Table::guestCount() const
{
    return static_cast<int>(std::ranges::count(m_members, nullptr, &Member::personality));
}

const Table::Member* Table::findMember(int mid) const
{
    const auto found =
        std::ranges::find(m_members, mid, [](const Member& each) { return each.account->mid; });
    return found == m_members.end() ? nullptr : &*found;
}

Table::Member& Table::member(int mid)
{
    for (Member& each : m_members) {
        if (each.account->mid == mid)
            return each;
    }
    throw std::logic_error("that player is not at this table");
}

Table::Member* Table::seated(int seat)
{
    const auto found = std::ranges::find(m_members, seat, &Member::seat);
    return found == m_members.end() ? nullptr : &*found;
}

void Table::setChips(Member& member, int64_t chips)
{
    member.account->money += chips - member.chips;
    member.chips = chips;
}

int Table::freeSeat()
{
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!seated(seat) && std::ranges::count(m_members, seat, &Member::keptSeat) == 0)
            return seat;
    }
    return kNoSeat;
}

void Table::addComputerPlayers()
{
    Random& random = m_services.random();
    // A guest who stands counts as a member, so a seat stays free for them.
    while (std::ssize(m_members) < kSeatCount) {
        const auto index = static_cast<int>(between(random, 0, std::ssize(personalities()) - 1));
        if (findMember(kFirstComputerMid + index))
            continue;
        const Personality& who = personalities()[index];
        const int64_t chips = m_level.smallBlind * 2 * between(random, 50, 160);
        auto account = std::make_shared<Account>(Account{.mid = kFirstComputerMid + index,
            .nick = std::string(who.nick),
            .sex = who.sex,
            .icon = who.icon,
            .money = chips * between(random, 3, 12)});
        m_members.push_back({.account = account, .personality = &who, .seat = freeSeat(), .chips = chips});
        broadcast(arrivalMessage(m_members.back()));
    }
}

void Table::enter(std::shared_ptr<Account> account)
{
    if (std::ssize(m_members) >= kSeatCount) {
        // Of the computer players, one with no stake in the hand gives way first.
        remove(*std::ranges::min_element(m_members, {},
            [this](const Member& each) { return std::pair(!each.personality, isContender(each)); }));
    }
    m_members.push_back({.account = account,
        .seat = freeSeat(),
        .chips = std::min(account->money, m_level.usualBuyIn()),
        .visit = {.coinsAtEntry = account->money}});
    const Member& guest = m_members.back();
    send(guest, enteredMessage(guest));
    broadcast(arrivalMessage(guest), &guest);

    // The entry message has no room for a running hand, so the newcomer is told of it piece by piece.
    if (!isHandRunning())
        return;
    if (m_hand->hasPots())
        send(guest, potsMessage());
    for (const Street street : {Street::Flop, Street::Turn, Street::River}) {
        if (street <= m_hand->street())
            send(guest, streetMessage(street));
    }
    if (openTurn())
        send(guest, turnMessage());
}

void Table::rejoin(int mid)
{
    Member& guest = member(mid);
    guest.offlineSince.reset();
    send(guest, snapshotMessage(guest));
    // The snapshot has no room for pots before the flop, and the client takes no turn from it.
    if (isHandRunning() && m_hand->street() == Street::PreFlop && m_hand->hasPots())
        send(guest, potsMessage());
    if (openTurn())
        send(guest, turnMessage());
}

void Table::connectionLost(int mid)
{
    member(mid).offlineSince = m_services.now();
}

void Table::vacate(Member& member)
{
    withdrawFromHand(member);
    member.seat = kNoSeat;
    member.chips = 0;
    member.heldUntil.reset();
}

void Table::standUp(Member& member)
{
    const int seat = member.seat;
    vacate(member);
    member.keptSeat = seat;
    broadcast(packet(Reply::PlayerStood).writeInt(seat).writeInt64(0));
}

void Table::confirmLeave(Services& services, const Account& account, const Visit& visit)
{
    services.sendTo(account.mid,
        packet(Reply::Settlement)
            .writeInt(account.mid)
            .writeInt64(account.money - visit.coinsAtEntry)
            .writeInt(visit.hands)
            .writeInt(visit.joined)
            .writeInt(visit.showdowns)
            .writeInt(visit.wins));
    services.sendTo(account.mid, packet(Reply::RoomLeft));
}

void Table::remove(Member& member)
{
    vacate(member);
    Account& account = *member.account;
    account.lastLeft = {m_id, m_services.now()};
    confirmLeave(m_services, account, member.visit);
    broadcast(packet(Reply::PlayerLeft).writeInt(account.mid), &member);
    m_members.remove_if([&](const Member& each) { return &each == &member; });
}

void Table::leave(int mid)
{
    remove(member(mid));
}

void Table::stand(int mid)
{
    if (Member& guest = member(mid); guest.seat != kNoSeat)
        standUp(guest);
}

void Table::ready(int mid)
{
    if (m_phase == Phase::Paid)
        member(mid).ready = true;
}

void Table::sit(int mid, int64_t buyIn)
{
    Member& guest = member(mid);
    const int64_t coins = guest.account->money;
    if (guest.seat != kNoSeat || coins < m_level.minBuyIn()) {
        const SitError error = guest.seat != kNoSeat ? SitError::SeatTaken : SitError::TooFewCoins;
        send(guest, packet(Reply::SitRefused).writeInt(static_cast<int>(error)));
        return;
    }

    guest.seat = std::exchange(guest.keptSeat, kNoSeat);
    guest.chips = std::clamp(buyIn, m_level.minBuyIn(), std::min(coins, m_level.maxBuyIn()));
    const auto withStack = [&](wire::PacketWriter message) {
        return message.writeInt64(coins).writeInt64(guest.chips).writeInt(playFlag(guest));
    };
    send(guest, withStack(packet(Reply::SitAccepted).writeInt(guest.seat)));
    broadcast(withStack(packet(Reply::PlayerSat).writeInt(guest.seat).writeInt(mid)), &guest);
}

void Table::tip(int mid, int amount)
{
    Member& guest = member(mid);
    const auto message = [&](TipResult result, int paid) {
        return packet(Reply::Tip)
            .writeInt(static_cast<int>(result))
            .writeInt(mid)
            .writeInt64(guest.account->money)
            .writeInt64(guest.chips)
            .writeInt(paid);
    };
    if (guest.seat == kNoSeat)
        return send(guest, message(TipResult::Standing, 0));
    // A tip must leave enough to call, so that it cannot turn a running turn into an all-in.
    const bool betting = isContender(guest) && isHandRunning();
    const int64_t owed = betting ? m_hand->currentBet() - m_hand->player(guest.seat).roundBet : 0;
    if (amount <= 0 || guest.chips - amount <= owed)
        return send(guest, message(TipResult::TooFewChips, 0));

    if (betting)
        m_hand->withdraw(guest.seat, amount);
    setChips(guest, guest.chips - amount);
    broadcast(message(TipResult::Paid, amount));
}

void Table::holdSeat(int mid, int action)
{
    Member& guest = member(mid);
    const bool begin = action == static_cast<int>(HoldAction::Begin);
    const bool end = action == static_cast<int>(HoldAction::End);
    // Clients ignore the actions of a held seat, so a hold cannot begin while its cards are live.
    const bool accepted = guest.seat != kNoSeat && (end || (begin && !isContender(guest)));
    send(guest, packet(Reply::HoldSeat).writeInt(mid).writeInt(accepted ? 0 : 1).writeInt(action));
    if (!accepted)
        return;

    guest.heldUntil = begin ? std::optional(m_services.now() + kHoldTime) : std::nullopt;
    const auto seconds = static_cast<int>(begin ? kHoldTime.count() : 0);
    broadcast(packet(Reply::SeatHeld).writeInt(mid).writeInt(action).writeInt(seconds));
}

void Table::describePlayer(int mid, int subjectMid)
{
    send(member(mid), playerInfoMessage(findMember(subjectMid), subjectMid));
}

void Table::tidySeats()
{
    const Millis now = m_services.now();
    for (auto next = m_members.begin(); next != m_members.end();) {
        Member& each = *next++;
        // A computer player goes home when nearly broke or far ahead, which keeps the stacks comparable.
        const bool goes = each.personality
            ? each.chips < m_level.minBuyIn() / 2 || each.chips > 2 * m_level.maxBuyIn()
            : each.offlineSince && now - *each.offlineSince >= kOfflineLimit;
        if (goes) {
            remove(each);
        } else if (each.seat != kNoSeat && (each.chips == 0 || (each.heldUntil && now >= *each.heldUntil))) {
            standUp(each);
            send(each, buyInHintMessage(each));
        }
    }
    addComputerPlayers();
}

} // namespace gamehall::server
