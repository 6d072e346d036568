// The vocabulary of the poker room. The numbers are those of the wire, so a value read from the server may
// lie outside its enumeration.
#pragma once

#include "games/texas/room/poker/CardByte.h"

#include <cstdint>
#include <map>

namespace gamehall {

enum class BetType {
    CHIPIN_FOLD = 1,
    CHIPIN_CHECK,
    CHIPIN_CALL,
    CHIPIN_RAISE,
    CHIPIN_SMALLBLIND,
    CHIPIN_BIGBLIND,
    CHIPIN_ALL_IN, ///< Only shown; an all-in is sent as a raise.
    DISPALYUSERNAME,
    WAITINGNEXT,
    CHINPINING,
};

enum class PlayState {
    STANT_STATUS = -1, ///< Standing.
    WAIT_STATUS,
    PLAY_STATUS,   ///< In the current hand.
    GIVEUP_STATUS, ///< Gave the hand up on reconnecting.
};

enum class RoomStatus {
    ROOM_UNKNOWN_STATUS = -1, ///< The server has not told yet.
    ROOM_WAIT_STATUS,
    ROOM_PREFOLD_STATUS, ///< The hole cards are dealt.
    ROOM_FOLD_STATUS,    ///< The flop is dealt.
    ROOM_TURN_STATUS,
    ROOM_RIVER_STATUS,
    ROOM_STOP_STATUS, ///< The hand is over, or fewer than two players are in the room.
};

enum class HandType {
    ETYPE_HIGH_CARD,
    ETYPE_ONE_PAIRS,
    ETYPE_TW0_PAIRS,
    ETYPE_THREE_KIND,
    ETYPE_STRAIGHT,
    ETYPE_FLUSH,
    ETYPE_FULL_HOUSE,
    ETYPE_FOUR_KIND,
    ETYPE_STRAIT_FLUSH,
    ETYPE_ROYAL_FLUSH,
};
inline constexpr int kHandTypeCount = 10;

enum class LoginErrorType {
    SUCCESS_NEWCONNECT,
    SUCCESS_RECONNECT,
    ERROR_TABLE_MAX_COUNT,
    ERROR_NOT_ENOUGH_MONEY,
    ERROR_TOO_MUCH_MONEY,
    ERROR_WRONG_MID,
    ERROR_TABLE_NOT_EXIST,
    ERROR_OTHER,
};

enum class SitDownErrorType { ETYPE_USERSIT_SUCCESS, ETYPE_USERSIT_UNAVAIL, ETYPE_USERSIT_NOT_ENOUGH };

/// What the local player may do on their turn, which chooses the buttons of the betting panel.
enum class ChipinState {
    Waiting,
    Preselect,
    FoldCallRaise,
    FoldCheckRaise,
    FoldAllIn,
    FoldCallAllIn,
    FoldCall,
};

/// Far above any real amount, and low enough that the room's sums cannot overflow.
inline constexpr int64_t kMoneyLimit = 1'000'000'000'000'000;

inline constexpr int kNoSeat = -1;
/// The one size of table that the room can lay out.
inline constexpr int kSeatCount = 6;
inline constexpr int kPublicCardCount = 5;
inline constexpr int kPotCount = 5;

constexpr bool isSeatId(int seatId)
{
    return seatId >= 0 && seatId < kSeatCount;
}

constexpr bool isPotId(int potId)
{
    return potId >= 1 && potId <= kPotCount;
}

/// Public cards by their position, 1 to 5.
using PublicCards = std::map<int, CardByte>;
/// Pot amounts by pot id: 1 is the main pot, 2 onward are the side pots.
using PrizePool = std::map<int, int64_t>;

} // namespace gamehall
