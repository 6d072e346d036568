#include "server/poker/ComputerPlayer.h"

#include <algorithm>
#include <cmath>

namespace gamehall::server {
namespace {

constexpr int kMale = 1;
constexpr int kFemale = 2;

constexpr Personality kPersonalities[] = {
    {"Maya", kFemale, 1000102, 0.03, 0.80},
    {"Oscar", kMale, 1000101, 0.00, 0.55},
    {"Ruby", kFemale, 1000104, 0.07, 0.35},
    {"Victor", kMale, 1000103, -0.03, 0.70},
    {"Ines", kFemale, 1000106, -0.02, 0.45},
    {"Hugo", kMale, 1000105, 0.08, 0.75},
    {"Nora", kFemale, 1000108, 0.01, 0.65},
    {"Theo", kMale, 1000107, 0.05, 0.25},
    {"Lena", kFemale, 1000200, 0.04, 0.50},
    {"Felix", kMale, 1000400, 0.02, 0.40},
    {"Omar", kMale, 1000300, -0.01, 0.85},
};

/// The share of random run-outs that the hand wins against one unknown hand.
double strengthOf(const Situation& situation, Random& random)
{
    constexpr int kTrials = 200;

    std::array<Card, 7> own{situation.hole[0], situation.hole[1]};
    std::ranges::copy(situation.board, own.begin() + 2);
    std::vector<Card> unseen = fullDeck();
    std::erase_if(unseen, [&](Card card) { return std::ranges::find(own, card) != own.end(); });

    double score = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        int64_t drawn = 0;
        const auto draw = [&] {
            std::swap(unseen[drawn], unseen[between(random, drawn, std::ssize(unseen) - 1)]);
            return unseen[drawn++];
        };
        std::generate(own.begin() + 2 + std::ssize(situation.board), own.end(), draw);
        std::array<Card, 7> other = own;
        std::generate_n(other.begin(), 2, draw);
        const auto order = rankHand(own) <=> rankHand(other);
        score += std::is_gt(order) ? 1 : std::is_eq(order) ? 0.5 : 0;
    }
    return score / kTrials;
}

/// The strength that a call needs: more for a bet that is large, next to the pot or in itself.
double strengthToCall(const Situation& situation)
{
    const auto toCall = static_cast<double>(situation.turn.toCall);
    const double potOdds = toCall / (static_cast<double>(situation.pot) + toCall);
    const double blinds = std::max(1.0, toCall / static_cast<double>(situation.bigBlind));
    const double needed = situation.board.empty() ? 0.39 + 0.25 * potOdds + 0.04 * std::log2(blinds)
                                                  : 0.36 + 0.65 * potOdds + 0.045 * std::log2(blinds);
    return std::min(needed, situation.board.empty() ? 0.70 : 0.90);
}

/// Two to four fifths of the pot on top of the call, in whole big blinds.
Decision raise(const Situation& situation, Random& random)
{
    const auto pot = static_cast<double>(situation.pot + situation.turn.toCall);
    const int64_t total = situation.currentBet + std::llround(pot * (0.4 + 0.4 * fraction(random)));
    return {Action::Raise, total / situation.bigBlind * situation.bigBlind};
}

} // namespace

std::span<const Personality> personalities()
{
    return kPersonalities;
}

Situation Situation::of(const Hand& hand)
{
    const Hand::Turn turn = hand.turn().value();
    return {.hole = hand.player(turn.seat).hole,
        .board = hand.board(),
        .turn = turn,
        .opponents = hand.contenderCount() - 1,
        .pot = hand.chipsAtStake(),
        .currentBet = hand.currentBet(),
        .bigBlind = hand.bigBlind()};
}

Decision decide(const Personality& personality, const Situation& situation, Random& random)
{
    const bool preFlop = situation.board.empty();
    const double crowd = preFlop ? 0 : 0.025 * (situation.opponents - 1);
    const double strength = strengthOf(situation, random) + personality.optimism - crowd;
    const double mood = fraction(random);

    if (situation.turn.toCall == 0) {
        const bool value = strength > 0.64 && mood < 0.3 + personality.aggression * 0.7;
        const bool bluff = !preFlop && mood < personality.aggression * 0.3 / situation.opponents;
        return value || bluff ? raise(situation, random) : Decision{Action::Check};
    }

    const double margin = strength - strengthToCall(situation);
    if (margin > (preFlop ? 0.13 : 0.24) && mood < personality.aggression)
        return raise(situation, random);
    return {margin >= 0 ? Action::Call : Action::Fold};
}

} // namespace gamehall::server
