#pragma once

#include "games/texas/room/config/RoomTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gamehall {

/// Some of the facts about one player. Whoever applies it takes the fields that are present and leaves the
/// rest. As an update it names its player by `mid` or, failing that, by `seatId`.
struct UserRecord {
    std::optional<int> mid;
    std::optional<int> seatId;
    /// Chips on the table.
    std::optional<int64_t> money;
    std::optional<int64_t> totalMoney;
    /// The bets of the current betting round.
    std::optional<int64_t> roundMoney;
    std::optional<PlayState> playFlag;
    std::optional<bool> isFold;
    /// The player is away and holds the seat, for so many more seconds.
    std::optional<bool> isLeave;
    std::optional<int> remainLeaveTime;
    std::optional<CardByte> oneCard;
    std::optional<CardByte> twoCard;

    std::optional<std::string> nick;
    std::optional<int> sex;
    std::optional<int> icon;
    std::optional<int64_t> diamond;
    /// The best hand ever, as five card bytes in hexadecimal joined by commas.
    std::optional<std::string> historyPai;
    std::optional<int> winCount;
    std::optional<int> loseCount;
    /// Hands joined.
    std::optional<int> incoming;
    std::optional<int64_t> maxWin;

    /// The views skip this update.
    bool onlyForData = false;
    /// The model skips this update.
    bool onlyForUI = false;
    /// An animation will show the new amount.
    bool uiDelayShow = false;

    /// The looks and statistics in a player's base information (JSON text; anything else counts as empty).
    /// Its `money` is left out: there it means the player's coins in the hall, not their chips.
    static UserRecord fromUserInfo(std::string_view userInfo);
};

} // namespace gamehall
