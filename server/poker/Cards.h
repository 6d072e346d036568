// Cards as they travel on the wire, and the ranking of poker hands.
#pragma once

#include "server/Random.h"

#include <array>
#include <compare>
#include <cstdint>
#include <span>
#include <vector>

namespace gamehall::server {

/// The suit (0 diamonds, 1 clubs, 2 hearts, 3 spades) in the high four bits, the rank 2 to 14 in the low
/// four.
using Card = int8_t;
inline constexpr Card kNoCard = 0;

using HoleCards = std::array<Card, 2>;

std::vector<Card> fullDeck();
std::vector<Card> shuffledDeck(Random& random);

enum class HandType : int8_t {
    HighCard,
    OnePair,
    TwoPairs,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    RoyalFlush,
};

/// The worth of a hand: the greater one wins, equal ones split.
struct HandRank {
    HandType type = HandType::HighCard;
    /// The ranks that break ties, four bits each, the most important first.
    uint32_t kickers = 0;

    friend auto operator<=>(const HandRank&, const HandRank&) = default;
};

/// The rank of the best five among five to seven cards.
HandRank rankHand(std::span<const Card> cards);

struct BestHand {
    HandRank rank;
    std::array<Card, 5> cards{};
};

BestHand bestHand(const HoleCards& hole, std::span<const Card> board);

} // namespace gamehall::server
