#pragma once

#include "games/texas/event/RoomEventData.h"
#include "games/texas/room/data/User.h"
#include "games/texas/socket/TexasMessages.h"

namespace gamehall {

/// The three choices of the quick-raise pop-up, from left to right; the last is all-in.
struct QuickButtonInfo {
    enum class Type { Pot = 1, BigBlinds, LastRaise };

    Type type = Type::Pot;
    std::array<bool, 3> state{};
    /// What each choice adds to the player's bets of this round.
    std::array<int64_t, 3> money{};
    /// The selected choice, 1 to 3.
    int index = 0;
    int64_t needCall = 0;
    int64_t chipMoney = 0;
    int64_t buyMoney = 0;
};

/// A turn played on the five-button disc, which the betting panel has replaced in the room. Its amounts are
/// what the player adds, not totals for the round.
struct DiscTurn {
    UserPtr user;
    int64_t minNeedRaise = 0;
    int64_t maxNeedRaise = 0;
    int64_t needCall = 0;
    /// The amount dialled so far.
    int64_t raseMoney = 0;
    int64_t maxRoundChip = 0;

    /// Up and Down dial the amount; every other key makes a bet.
    std::optional<BetRequest> press(DiscKey key, int64_t bigBlind);
    DiscButtons buttons() const;
    QuickButtonInfo quickButtons(int64_t pot, int64_t bigBlind) const;
};

} // namespace gamehall
