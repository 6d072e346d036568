// The stakes at which tables are dealt.
#pragma once

#include <cstdint>
#include <string_view>

namespace gamehall::server {

struct Level {
    int id = 0;
    std::string_view name;
    int64_t smallBlind = 0;

    /// The client takes a twentieth of the largest buy-in as the smallest, and offers half of it.
    constexpr int64_t maxBuyIn() const { return 400 * smallBlind; }
    constexpr int64_t minBuyIn() const { return maxBuyIn() / 20; }
    constexpr int64_t usualBuyIn() const { return maxBuyIn() / 2; }
};

/// The cheapest first.
inline constexpr Level kLevels[] = {
    {1, "Beginner", 10},
    {2, "Casual", 50},
    {3, "Regular", 200},
    {4, "Expert", 1'000},
    {5, "High Roller", 5'000},
};

constexpr const Level* findLevel(int id)
{
    for (const Level& level : kLevels) {
        if (level.id == id)
            return &level;
    }
    return nullptr;
}

/// The highest level at which the coins last for three buy-ins, else the cheapest.
constexpr const Level& quickStartLevel(int64_t coins)
{
    const Level* choice = &kLevels[0];
    for (const Level& level : kLevels) {
        if (coins >= 3 * level.usualBuyIn())
            choice = &level;
    }
    return *choice;
}

} // namespace gamehall::server
