#include "games/texas/global/ZoneList.h"

#include "Rivulon/ProjectConfig.h"
#include "VeskEngine/util/StringLib.h"
#include "hall/common/language/Language.h"
#include "platform/Log.h"

#include <algorithm>

namespace gamehall {
namespace {

ZoneRoom zoneRoomOf(const RoomLevel& level)
{
    const auto pieces =
        split(level.levelname.empty() ? g_Language->get("texas_default_level") + "|0" : level.levelname, "|");
    ZoneRoom room{level};
    room.levelname = pieces.front();
    room.spot = pieces.size() > 1 ? checkint(pieces[1]) : 0;
    return room;
}

void lower(std::optional<int64_t>& limit, std::optional<int64_t> other)
{
    if (other && (!limit || *other < *limit))
        limit = other;
}

} // namespace

ZoneList groupIntoZones(const std::vector<RoomLevel>& levels)
{
    ZoneList zones;
    for (const RoomLevel& level : levels) {
        const ZoneRoom room = zoneRoomOf(level);
        Zone& zone = zones[room.spot];
        zone.spot = room.spot;
        lower(zone.minMoney, room.min_money);
        lower(zone.maxMoney, room.max_money);
        zone.rooms.push_back(room);
        if (room.spot == 0 && g_ProjectConfig->verType == kVerTest)
            logError("Texas: 房间号：{}，数据配置错误！请产品检查", room.level);
    }
    for (auto& [spot, zone] : zones) {
        std::ranges::stable_sort(zone.rooms, {}, &ZoneRoom::base_chip);
        for (int id = 0; ZoneRoom & room : zone.rooms)
            room.id = ++id;
    }
    return zones;
}

} // namespace gamehall
