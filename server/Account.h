#pragma once

#include "server/Protocol.h"
#include "server/poker/Cards.h"

#include <cstdint>
#include <optional>
#include <string>

namespace gamehall::server {

/// A guest, or a computer player. Accounts live in memory and end with the server.
struct Account {
    int mid = 0;
    std::string guid;
    std::string ssid;
    std::string nick;
    int sex = 0;
    int icon = 0;
    /// All coins, those in front of the player at a table included.
    int64_t money = 0;

    struct Record {
        int wins = 0;
        int losses = 0;
        /// Hands in which the player put in more than a blind.
        int joined = 0;
        int64_t maxWin = 0;
        std::optional<BestHand> bestHand;
    } record;

    struct Departure {
        int tableId = 0;
        Millis at{};
    } lastLeft;

    struct Subsidies {
        int claimed = 0;
        Millis firstClaimAt{};
        /// When the next claim falls due; its wait begins when the player first asks for it.
        std::optional<Millis> dueAt;
    } subsidies;
};

} // namespace gamehall::server
