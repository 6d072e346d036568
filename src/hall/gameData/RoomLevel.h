#pragma once

#include "wire/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gamehall {

/// One level of poker tables, as the server's level list describes it.
struct RoomLevel {
    static constexpr int64_t kNoLimit = -1;

    int level = 0;
    std::string levelname;
    int type = 0;
    int64_t base_chip = 0;
    std::optional<int64_t> min_money;
    std::optional<int64_t> max_money;

    /// Whether the coins are too few to sit down. A level without a lower limit still takes nobody without
    /// coins.
    bool isShort(int64_t money) const
    {
        return min_money && (*min_money == kNoLimit ? money == 0 : money < *min_money);
    }
};

/// The levels of a level-list reply, which holds them as a list or as a map from level to record.
std::vector<RoomLevel> readRoomLevels(const Json& reply);

} // namespace gamehall
