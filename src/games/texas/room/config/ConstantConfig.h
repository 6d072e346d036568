// An older set of names for the room's vocabulary, with the actions that a player could choose ahead of
// their turn.
#pragma once

#include "games/texas/room/config/RoomTypes.h"

namespace gamehall::ConstantConfig {

using TexasPlayerStatus = PlayState;
using TexasRoomStatus = RoomStatus;
using TexasLoginStatus = LoginErrorType;
using TexasCardType = HandType;

enum class TexasBetType {
    CHIPIN_FOLD = 1,
    CHIPIN_CHECK,
    CHIPIN_CALL,
    CHIPIN_RAISE,
    WAIT_LOOK_FOLD,
    WAIT_AUTOLOOK,
    WAIT_CALL,
    WAIT_CALLANY,
    WAIT_FOLD,
    WAIT_ALLIN,
};

} // namespace gamehall::ConstantConfig
