#include "hall/gameData/RoomLevel.h"

namespace gamehall {

std::vector<RoomLevel> readRoomLevels(const Json& reply)
{
    std::vector<RoomLevel> levels;
    for (const auto& [key, record] : checktable(field(field(reply, "info"), "levels")).items()) {
        if (!record.is_object())
            continue;
        levels.push_back({
            .level = optint(field(record, "level")).value_or(checkint(key)),
            .levelname = checkstring(field(record, "levelname")),
            .type = checkint(field(record, "type")),
            .base_chip = checkint64(field(record, "base_chip")),
            .min_money = optint64(field(record, "min_money")),
            .max_money = optint64(field(record, "max_money")),
        });
    }
    return levels;
}

} // namespace gamehall
