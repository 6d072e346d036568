#include "games/texas/room/subView/RaiseLadder.h"

#include <array>

namespace gamehall {

std::vector<RaiseChoice> raiseLadder(const RaiseLimits& limits)
{
    constexpr std::array<int64_t, kRaiseSlots - 1> kRaiseTimes{1, 2, 3, 5, 7, 9, 10};
    const int64_t allIn = limits.cap + limits.roundChips;

    std::vector<RaiseChoice> ladder{{.money = limits.minRaise}};
    int64_t tested = 0;
    for (const int64_t times : kRaiseTimes) {
        // A rung is admitted by its number times the base, which from the fourth on is less than its worth.
        tested += limits.base;
        if (tested <= limits.minRaise)
            continue;
        if (tested >= limits.cap || limits.base * times > allIn)
            break;
        ladder.push_back({.money = limits.base * times});
    }
    if (ladder.size() < kRaiseSlots)
        ladder.push_back({.money = allIn, .isAllIn = true});
    return ladder;
}

} // namespace gamehall
