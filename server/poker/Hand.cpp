#include "server/poker/Hand.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

namespace gamehall::server {

Hand::Hand(std::vector<Entrant> entrants, int button, int64_t smallBlind, const std::vector<Card>& deck)
    : m_bigBlind(2 * smallBlind)
    , m_currentBet(m_bigBlind)
    , m_lastFullRaise(m_bigBlind)
{
    std::ranges::sort(
        entrants, {}, [button](const Entrant& e) { return std::pair(e.seat <= button, e.seat); });
    auto card = deck.begin();
    for (const Entrant& entrant : entrants) {
        m_players.push_back({.seat = entrant.seat, .chips = entrant.chips, .hole = {card[0], card[1]}});
        card += 2;
    }
    std::copy_n(card, m_board.size(), m_board.begin());

    const size_t small = smallBlindIndex();
    betUpTo(m_players[small], smallBlind);
    betUpTo(m_players[(small + 1) % m_players.size()], m_bigBlind);
    m_next = small + 2;
}

size_t Hand::smallBlindIndex() const
{
    // Heads-up, the button posts the small blind, and so acts first before the flop and last after it.
    return m_players.size() == 2 ? 1 : 0;
}

const Hand::Player& Hand::smallBlindPlayer() const
{
    return m_players[smallBlindIndex()];
}

const Hand::Player& Hand::bigBlindPlayer() const
{
    return m_players[(smallBlindIndex() + 1) % m_players.size()];
}

size_t Hand::indexOf(int seat) const
{
    const auto found = std::ranges::find(m_players, seat, &Player::seat);
    if (found == m_players.end())
        throw std::logic_error("that seat is not in the hand");
    return static_cast<size_t>(found - m_players.begin());
}

const Hand::Player& Hand::player(int seat) const
{
    return m_players[indexOf(seat)];
}

int Hand::contenderCount() const
{
    return static_cast<int>(std::ranges::count(m_players, false, &Player::folded));
}

std::span<const Card> Hand::board() const
{
    return std::span(m_board).first(m_street == Street::PreFlop ? 0 : static_cast<size_t>(m_street) + 1);
}

int64_t Hand::chipsAtStake() const
{
    int64_t sum = 0;
    for (const Player& player : m_players)
        sum += player.inPots + player.roundBet;
    return sum;
}

int64_t Hand::deepestOpponentOf(const Player& player) const
{
    int64_t deepest = 0;
    for (const Player& other : m_players) {
        if (&other != &player && !other.folded)
            deepest = std::max(deepest, other.chips + other.roundBet);
    }
    return deepest;
}

bool Hand::mustAct(const Player& player) const
{
    if (player.folded || player.chips == 0 || deepestOpponentOf(player) <= player.roundBet)
        return false;
    return !player.actedAt || player.roundBet < m_currentBet;
}

std::optional<Hand::Turn> Hand::turn() const
{
    for (size_t i = 0; i < m_players.size(); ++i) {
        const Player& player = m_players[(m_next + i) % m_players.size()];
        if (!mustAct(player))
            continue;
        const int64_t limit = std::min(player.chips + player.roundBet, deepestOpponentOf(player));
        const int64_t call = std::min(m_currentBet, limit);
        // An all-in short of a full raise does not reopen the betting for those who have acted.
        const bool open = !player.actedAt || m_currentBet - *player.actedAt >= m_lastFullRaise;
        const int64_t maxRaise = open ? limit : call;
        return Turn{.seat = player.seat,
            .toCall = call - player.roundBet,
            .minRaise = std::min(m_currentBet + m_lastFullRaise, maxRaise),
            .maxRaise = maxRaise};
    }
    return std::nullopt;
}

int64_t Hand::betUpTo(Player& player, int64_t total)
{
    const int64_t paid = std::min(total - player.roundBet, player.chips);
    player.chips -= paid;
    player.roundBet += paid;
    return paid;
}

Hand::Move Hand::act(Action action, int64_t raiseTo)
{
    const Turn now = turn().value();
    const size_t index = indexOf(now.seat);
    Player& player = m_players[index];
    m_next = index + 1;

    if (action == Action::Fold || (action == Action::Check && now.toCall > 0)) {
        player.folded = true;
        return {now.seat, Action::Fold};
    }

    const int64_t total = action == Action::Raise ? std::clamp(raiseTo, now.minRaise, now.maxRaise)
                                                  : player.roundBet + now.toCall;
    Move move{now.seat, now.toCall > 0 ? Action::Call : Action::Check, betUpTo(player, total)};
    if (total > m_currentBet) {
        move.action = Action::Raise;
        m_lastFullRaise = std::max(m_lastFullRaise, total - m_currentBet);
        m_currentBet = total;
    }
    player.actedAt = m_currentBet;
    return move;
}

void Hand::forfeit(int seat)
{
    m_players[indexOf(seat)].folded = true;
}

void Hand::withdraw(int seat, int64_t amount)
{
    m_players[indexOf(seat)].chips -= amount;
}

std::optional<Hand::Share> Hand::closeRound()
{
    for (Player& player : m_players) {
        player.inPots += std::exchange(player.roundBet, 0);
        player.actedAt = 0;
    }
    m_currentBet = 0;

    // What the biggest contributor put in beyond everybody else was never called. It goes back, so that a win
    // is only what others paid, and six seats never make more than five pots. A bet left behind by a player
    // who folded or left stays in the pot.
    const auto top = std::ranges::max_element(m_players, {}, &Player::inPots);
    int64_t matched = 0;
    for (const Player& player : m_players) {
        if (&player != &*top)
            matched = std::max(matched, player.inPots);
    }
    if (top->folded || top->inPots <= matched)
        return std::nullopt;
    const int64_t uncalled = top->inPots - matched;
    top->inPots -= uncalled;
    top->chips += uncalled;
    return Share{top->seat, uncalled};
}

void Hand::dealNextStreet()
{
    m_street = static_cast<Street>(static_cast<int>(m_street) + 1);
    m_lastFullRaise = m_bigBlind;
    m_next = 0;
    for (Player& player : m_players)
        player.actedAt.reset();
}

bool Hand::hasPots() const
{
    return std::ranges::any_of(m_players, [](const Player& player) { return player.inPots > 0; });
}

std::vector<Hand::Pot> Hand::pots() const
{
    std::set<int64_t> levels;
    for (const Player& player : m_players) {
        if (!player.folded)
            levels.insert(player.inPots);
    }

    std::vector<Pot> pots;
    int64_t floor = 0;
    for (const int64_t level : levels) {
        // What folded players put in above the top level has no pot of its own.
        const int64_t ceiling = level == *levels.rbegin() ? INT64_MAX : level;
        Pot& pot = pots.emplace_back();
        for (const Player& player : m_players) {
            pot.amount += std::clamp(player.inPots, floor, ceiling) - floor;
            if (!player.folded && player.inPots >= level)
                pot.contenders.push_back(player.seat);
        }
        floor = level;
    }
    return pots;
}

std::vector<Hand::Award> Hand::awards() const
{
    const bool showdown = contenderCount() > 1;
    const auto rankOf = [&](int seat) {
        return showdown ? bestHand(player(seat).hole, m_board).rank : HandRank{};
    };

    std::vector<Award> awards;
    for (Pot& pot : pots()) {
        const HandRank best = rankOf(std::ranges::max(pot.contenders, {}, rankOf));
        std::erase_if(pot.contenders, [&](int seat) { return rankOf(seat) < best; });

        Award award{.pot = static_cast<int>(awards.size())};
        const auto winners = static_cast<int64_t>(pot.contenders.size());
        for (int64_t i = 0; i < winners; ++i)
            award.shares.push_back({pot.contenders[i], pot.amount / winners + (i < pot.amount % winners)});
        awards.push_back(std::move(award));
    }
    std::ranges::reverse(awards);
    return awards;
}

} // namespace gamehall::server
