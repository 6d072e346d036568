// The course of a hand at a table, step by step.
#include "server/poker/Table.h"

#include <algorithm>

namespace gamehall::server {
namespace {

using namespace std::chrono_literals;

// A turn bypasses the client's animation queue, so each message waits for the animation of the one before:
// its length plus a fifth.
constexpr Millis kDealPausePerPlayer = 240ms;
constexpr Millis kBetPause = 300ms;
constexpr Millis kRoundEndPause = 1560ms;
constexpr Millis kFlopPause = 800ms;
constexpr Millis kCardPause = 325ms;
constexpr Millis kPotPause = 1920ms;
constexpr Millis kGuestsPotPause = 4560ms;

/// Time to read the cards, where nobody has a decision to take.
constexpr Millis kReadingPause = 1200ms;
constexpr Millis kLastPotPause = 300ms;
/// The next hand waits at least this long, and at most the longer time for a guest who is not ready.
constexpr Millis kShortestBreak = 2500ms;
constexpr Millis kLongestBreak = 9000ms;
/// The client's ring runs four seconds longer than the turn time that it is told.
constexpr Millis kTurnGrace = 4300ms;

} // namespace

void Table::after(Millis pause, Step step)
{
    m_step = step;
    m_stepAt = m_services.now() + pause;
}

bool Table::everyoneIsReady() const
{
    return std::ranges::all_of(m_members, [](const Member& each) {
        return each.ready || each.personality || each.offlineSince || each.seat == kNoSeat;
    });
}

Millis Table::nextStepAt() const
{
    return m_phase == Phase::Paid && !everyoneIsReady() ? m_stepAt + kLongestBreak - kShortestBreak
                                                        : m_stepAt;
}

void Table::update()
{
    if (m_services.now() >= nextStepAt())
        (this->*m_step)();
}

std::optional<Hand::Turn> Table::openTurn() const
{
    return m_phase == Phase::Betting ? m_hand->turn() : std::nullopt;
}

void Table::startHand()
{
    m_phase = Phase::Waiting;
    m_hand.reset();
    for (Member& each : m_members) {
        each.inHand = each.joinedHand = each.ready = false;
        each.wonInHand = 0;
    }
    tidySeats();

    std::vector<Hand::Entrant> entrants;
    for (int step = 1; step <= kSeatCount; ++step) {
        const Member* each = seated((m_button + step) % kSeatCount);
        if (each && !each->heldUntil)
            entrants.push_back({each->seat, each->chips});
    }
    if (entrants.size() < 2)
        return after(kShortestBreak, &Table::startHand);

    m_button = entrants.front().seat;
    m_hand.emplace(entrants, m_button, m_level.smallBlind, m_services.nextDeck(*this));
    m_phase = Phase::Dealing;
    for (const Hand::Player& player : m_hand->players()) {
        Member& each = *seated(player.seat);
        each.inHand = true;
        ++each.visit.hands;
        setChips(each, player.chips);
    }

    broadcast(handStartMessage());
    broadcast(keySeatsMessage());
    for (const Hand::Player& player : m_hand->players())
        send(*seated(player.seat),
            packet(Reply::HoleCards).writeByte(player.hole[0]).writeByte(player.hole[1]));
    after(kBetPause + kDealPausePerPlayer * std::ssize(entrants), &Table::nextTurn);
}

void Table::nextTurn()
{
    const auto turn = m_hand->turn();
    if (!turn)
        return endRound();

    m_phase = Phase::Betting;
    broadcast(turnMessage());
    if (seated(turn->seat)->personality)
        after(Millis(between(m_services.random(), 500, 1400)), &Table::playForComputer);
    else
        after(std::chrono::seconds(kTurnSeconds) + kTurnGrace, &Table::playForAbsentee);
}

void Table::playForAbsentee()
{
    play(Action::Check, 0);
}

void Table::playForComputer()
{
    const Situation situation = Situation::of(*m_hand);
    const Decision decision =
        decide(*seated(situation.turn.seat)->personality, situation, m_services.random());
    play(decision.action, decision.raiseTo);
}

void Table::bet(int mid, Action action, int64_t amount)
{
    if (const auto turn = openTurn(); turn && turn->seat == member(mid).seat)
        play(action, amount);
}

void Table::play(Action action, int64_t amount)
{
    const Hand::Move move = m_hand->act(action, amount);
    Member& actor = *seated(move.seat);
    setChips(actor, actor.chips - move.paid);
    actor.joinedHand |= move.paid > 0;
    m_phase = Phase::Dealing;
    broadcast(actionMessage(move));
    after(kBetPause, &Table::nextTurn);
}

void Table::endRound()
{
    // Closing the round may give back a bet that nobody could match.
    if (const auto back = m_hand->closeRound()) {
        if (Member* owner = seated(back->seat); owner && owner->inHand)
            setChips(*owner, owner->chips + back->amount);
    }
    broadcast(potsMessage());
    after(kRoundEndPause, &Table::dealStreet);
}

void Table::dealStreet()
{
    if (m_hand->isOver())
        return showDown();
    m_hand->dealNextStreet();
    broadcast(streetMessage(m_hand->street()));
    const Millis pause = m_hand->street() == Street::Flop ? kFlopPause : kCardPause;
    if (m_hand->turn())
        after(pause, &Table::nextTurn);
    else
        after(pause + kReadingPause, &Table::dealStreet);
}

void Table::showDown()
{
    m_phase = Phase::Paying;
    m_wentToShowdown = m_hand->contenderCount() > 1;
    const auto awards = m_hand->awards();
    m_awards.assign(awards.begin(), awards.end());
    for (const Member& each : m_members)
        send(each, showdownMessage(each));
    after(m_wentToShowdown ? kReadingPause : 0ms, &Table::payPot);
}

void Table::payPot()
{
    if (m_awards.empty())
        return endHand();

    const Hand::Award award = std::move(m_awards.front());
    m_awards.pop_front();
    bool guestWins = false;
    for (const Hand::Share& share : award.shares) {
        Member& winner = *seated(share.seat);
        setChips(winner, winner.chips + share.amount);
        winner.wonInHand += share.amount;
        guestWins |= !winner.personality;
    }
    for (const Member& each : m_members)
        send(each, awardMessage(each, award));
    after(m_awards.empty() ? kLastPotPause : guestWins ? kGuestsPotPause : kPotPause, &Table::payPot);
}

void Table::endHand()
{
    m_phase = Phase::Paid;
    ++m_handsPlayed;
    for (Member& each : m_members) {
        if (each.inHand)
            recordResult(each);
        each.inHand = false;
        send(each,
            packet(Reply::HandEnd)
                .writeInt(m_id)
                .writeInt(m_handsPlayed)
                .writeInt64(each.account->money)
                .writeInt64(each.chips));
    }
    after(kShortestBreak, &Table::startHand);
}

void Table::recordResult(Member& member) const
{
    const Hand::Player& player = m_hand->player(member.seat);
    Account::Record& record = member.account->record;
    const int64_t gain = member.wonInHand - player.inPots - player.roundBet;
    const bool won = member.wonInHand > 0 && gain >= 0;
    ++(won ? record.wins : record.losses);
    record.joined += member.joinedHand;
    record.maxWin = std::max(record.maxWin, gain);
    member.visit.wins += won;
    member.visit.joined += member.joinedHand;

    if (player.folded || !m_wentToShowdown)
        return;
    ++member.visit.showdowns;
    const BestHand best = bestHand(player.hole, m_hand->board());
    if (!record.bestHand || best.rank > record.bestHand->rank)
        record.bestHand = best;
}

void Table::withdrawFromHand(Member& member)
{
    if (!member.inHand)
        return;

    // Once everybody else has folded the pot is won, so the hand ends while its winner is still there.
    if (isHandRunning() && isContender(member) && m_hand->contenderCount() == 1) {
        if (m_step == &Table::nextTurn)
            endRound();
        showDown();
    }
    if (m_phase == Phase::Paying) {
        // What is won is kept, although the table will not see it paid.
        for (Hand::Award& award : m_awards) {
            const auto share = std::ranges::find(award.shares, member.seat, &Hand::Share::seat);
            if (share == award.shares.end())
                continue;
            setChips(member, member.chips + share->amount);
            member.wonInHand += share->amount;
            award.shares.erase(share);
        }
        std::erase_if(m_awards, [](const Hand::Award& award) { return award.shares.empty(); });
    } else if (isContender(member)) {
        const bool interruptsTurn = m_phase == Phase::Betting;
        m_hand->forfeit(member.seat);
        broadcast(actionMessage({member.seat, Action::Fold}));
        // A fold closes the betting panel of whoever is in turn, so that turn is announced again.
        if (interruptsTurn) {
            m_phase = Phase::Dealing;
            after(kBetPause, &Table::nextTurn);
        }
    }
    recordResult(member);
    member.inHand = false;
}

} // namespace gamehall::server
