#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace gamehall::platform {

/// The program's one random generator. With a fixed seed (`--seed`, tests) every run repeats.
class Random {
public:
    explicit Random(std::optional<uint64_t> fixedSeed = std::nullopt);

    /// Starts a new sequence, unless the seed is fixed.
    void seed(uint64_t seed);

    /// A whole number from `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high);
    /// A number from 0 up to, but without, 1.
    double unit();
    /// For std::shuffle and the standard distributions.
    std::mt19937_64& generator() { return m_generator; }

private:
    bool m_fixed;
    std::mt19937_64 m_generator;
};

} // namespace gamehall::platform
