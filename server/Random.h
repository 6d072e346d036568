#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace gamehall::server {

/// The generator behind every shuffle and every decision of a computer player.
using Random = std::mt19937_64;

/// Seeded with `seed`, or by the system when there is none.
Random makeRandom(std::optional<uint64_t> seed);

/// A whole number from `low` to `high`, both included.
inline int64_t between(Random& random, int64_t low, int64_t high)
{
    return std::uniform_int_distribution<int64_t>(low, high)(random);
}

/// A number from 0 up to 1.
inline double fraction(Random& random)
{
    return std::uniform_real_distribution<double>()(random);
}

} // namespace gamehall::server
