#pragma once

#include "wire/ParseNumber.h"

#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace gamehall {

/// The size and the dice of a fault campaign. Left alone it takes its short form; CAMPAIGN_SIZE and
/// CAMPAIGN_SEED in the environment make the long one of it (docs/testing.md).
class Campaign {
public:
    explicit Campaign(int shortSize)
        : size(setting("CAMPAIGN_SIZE", shortSize))
        , seed(setting("CAMPAIGN_SEED", 1))
    {
        // The runs of one campaign on several platforms must not all roll the same numbers.
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        const std::string words = name + std::to_string(seed);
        std::seed_seq sequence(words.begin(), words.end());
        m_dice.seed(sequence);
    }

    int below(size_t count) { return static_cast<int>(m_dice() % count); }
    const auto& pick(const auto& choices) { return std::data(choices)[below(std::size(choices))]; }
    std::string bytes(size_t count)
    {
        std::string bytes(count, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(m_dice());
        return bytes;
    }

    const int size;
    const int seed;

private:
    static int setting(const char* name, int fallback)
    {
        const char* text = std::getenv(name);
        return text ? parseNumber<int>(text).value() : fallback;
    }

    std::mt19937 m_dice;
};

} // namespace gamehall
