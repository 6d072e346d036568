#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace gamehall::test {

/// The card bytes of a text such as "As Td 2c".
inline std::vector<int8_t> cards(std::string_view text)
{
    constexpr std::string_view ranks = "23456789TJQKA";
    constexpr std::string_view suits = "dchs";
    std::vector<int8_t> bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 3)
        bytes.push_back(static_cast<int8_t>(suits.find(text[i + 1]) << 4 | (ranks.find(text[i]) + 2)));
    return bytes;
}

} // namespace gamehall::test
