// The amounts that the betting panel offers for a raise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gamehall {

inline constexpr size_t kRaiseSlots = 8;

struct RaiseLimits {
    /// What the ladder multiplies: the big blind, or the pot from the turn on.
    int64_t base = 0;
    int64_t minRaise = 0;
    /// The player's chips or the largest raise, whichever is less.
    int64_t cap = 0;
    /// What the player has bet in this round.
    int64_t roundChips = 0;
};

struct RaiseChoice {
    int64_t money = 0;
    bool isAllIn = false;

    friend bool operator==(const RaiseChoice&, const RaiseChoice&) = default;
};

/// From the bottom up: the minimum raise, multiples of the base and, while a slot is left, all-in.
std::vector<RaiseChoice> raiseLadder(const RaiseLimits& limits);

} // namespace gamehall
