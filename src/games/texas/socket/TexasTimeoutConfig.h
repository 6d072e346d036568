#pragma once

#include "games/texas/socket/TexasSocketCMD.h"
#include "hall/socket/SocketTimeoutConfig.h"

namespace gamehall {

/// The replies that end the wait of each poker request.
inline std::vector<SocketTimeoutConfig::Entry> texasTimeoutConfig()
{
    namespace C2S = TexasSocketCMD::C2S;
    using namespace TexasSocketCMD::S2C;
    return {
        {C2S::ROOM_LOGIN_GAME_ONE_KEY,
            {ROOM_LOGIN_SUCCESS, ROOM_RECONNECT, ROOM_LOGIN_ERROR, BROADCAST_USER_SIT}},
        {C2S::ROOM_SEND_LOGIN, {ROOM_LOGIN_SUCCESS, ROOM_RECONNECT, ROOM_LOGIN_ERROR}},
        {C2S::COMMAND_FEE, {BROADCAST_FEE}},
    };
}

} // namespace gamehall
