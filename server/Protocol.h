// The packets that the practice server speaks; docs/protocol.md gives their bodies.
#pragma once

#include "wire/Packet.h"

#include <chrono>
#include <cstdint>

namespace gamehall::server {

inline constexpr int kTexasGameId = 801;

/// Time since the server started.
using Millis = std::chrono::milliseconds;

enum class Request {
    SubsidyConfig = 0x0005,
    SubsidyClaim = 0x0009,
    SubsidyCount = 0x0015,
    WebApi = 0x0038,
    Relogin = 0x0116,
    EnterRoom = 0x0119,
    Rejoin = 0x1001,
    Leave = 0x1002,
    Ready = 0x2001,
    Stand = 0x2002,
    Sit = 0x2003,
    Heartbeat = 0x2008,
    Bet = 0x200C,
    Tip = 0x2128,
    PlayerInfo = 0x212A,
    HoldSeat = 0x212C,
};

enum class Reply {
    SubsidyConfig = 0x0006,
    SubsidyClaim = 0x0010,
    SubsidyCount = 0x0016,
    WebApi = 0x0039,
    OtherDevice = 0x0043,
    HallLogin = 0x0202,
    RoomError = 0x1005,
    RoomEntered = 0x1007,
    RoomLeft = 0x1008,
    Snapshot = 0x1009,
    PlayerEntered = 0x100D,
    PlayerLeft = 0x100E,
    GameExists = 0x1089,
    PlayerInfo = 0x212A,
    HoldSeat = 0x212D,
    HoleCards = 0x3001,
    Flop = 0x3002,
    TurnCard = 0x3003,
    RiverCard = 0x3004,
    HandStart = 0x3005,
    Turn = 0x3006,
    KeySeats = 0x3007,
    PotPaid = 0x300B,
    PlayerStood = 0x300D,
    RoundEnd = 0x300E,
    SitAccepted = 0x300F,
    SitRefused = 0x3010,
    PlayerSat = 0x3011,
    HandEnd = 0x3012,
    Settlement = 0x3022,
    SeatHeld = 0x3023,
    Action = 0x4011,
    Showdown = 0x4012,
    Tip = 0x4015,
    Heartbeat = 0x600D,
    Banner = 0x7852,
};

/// A packet with an empty body, ready for its fields.
inline wire::PacketWriter packet(Reply command)
{
    return wire::PacketWriter(static_cast<int>(command));
}

} // namespace gamehall::server
