// The dealer's own players: who they are and how they bet.
#pragma once

#include "server/poker/Hand.h"

#include <span>
#include <string_view>

namespace gamehall::server {

struct Personality {
    std::string_view nick;
    int sex = 0;
    int icon = 0;
    /// How much better than it is a hand looks to this player.
    double optimism = 0;
    /// How often a good hand is raised rather than called, from 0 to 1.
    double aggression = 0;
};

std::span<const Personality> personalities();

/// Everything that a player in turn can see, and nothing else.
struct Situation {
    HoleCards hole{};
    std::span<const Card> board;
    Hand::Turn turn;
    int opponents = 1;
    int64_t pot = 0;
    int64_t currentBet = 0;
    int64_t bigBlind = 0;

    /// The view of the player whose turn it is.
    static Situation of(const Hand& hand);
};

struct Decision {
    Action action = Action::Check;
    int64_t raiseTo = 0;
};

Decision decide(const Personality& personality, const Situation& situation, Random& random);

} // namespace gamehall::server
