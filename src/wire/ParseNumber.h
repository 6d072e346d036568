#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace gamehall {

/// The number that the whole text spells, blanks at its ends aside; nothing when it is none or out of range.
template <class Number>
std::optional<Number> parseNumber(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(blanks) + 1;
    Number number{};
    const auto result = std::from_chars(text.data() + first, end, number);
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return number;
}

} // namespace gamehall
