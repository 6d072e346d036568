// The server's table levels, grouped into the zones of the zones lobby.
#pragma once

#include "hall/gameData/RoomLevel.h"

#include <map>

namespace gamehall {

/// Its `levelname` is the name alone, without the zone.
struct ZoneRoom : RoomLevel {
    int spot = 0;
    /// The room's place in its zone, from 1.
    int id = 0;
};

struct Zone {
    int spot = 0;
    /// The smallest limits among the zone's rooms.
    std::optional<int64_t> minMoney;
    std::optional<int64_t> maxMoney;
    /// Cheapest first.
    std::vector<ZoneRoom> rooms;
};

/// By zone number; zone 0 holds the rooms that name none.
using ZoneList = std::map<int, Zone>;

/// Reads each level's zone from its name, which has the form "name|zone".
ZoneList groupIntoZones(const std::vector<RoomLevel>& levels);

} // namespace gamehall
