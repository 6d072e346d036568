// Ids and amounts as a peer sends them, taken exactly or not at all.
#pragma once

#include "wire/Json.h"
#include "wire/ParseNumber.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <utility>

namespace gamehall {

/// A whole number that `Number` holds, given as a JSON integer or as the text of one. Unlike optint64 it
/// neither rounds nor clamps: a fraction, an exponent or a number out of range gives nothing, so that an id
/// is never sent changed and an amount never shown changed.
template <std::integral Number>
std::optional<Number> optwhole(const Json& value)
{
    std::optional<int64_t> whole;
    if (value.is_number_unsigned()) {
        if (std::in_range<int64_t>(value.get<uint64_t>()))
            whole = static_cast<int64_t>(value.get<uint64_t>());
    } else if (value.is_number_integer()) {
        whole = value.get<int64_t>();
    } else if (value.is_string()) {
        whole = parseNumber<int64_t>(value.get_ref<const std::string&>());
    }
    if (!whole || !std::in_range<Number>(*whole))
        return std::nullopt;
    return static_cast<Number>(*whole);
}

/// A figure given as a number or as numeric text, made whole by rounding half up as a balance is. Unlike
/// optint64 it does not clamp: what is no number, or lies beyond what `Number` holds, gives nothing.
template <std::integral Number>
std::optional<Number> optrounded(const Json& value)
{
    if (const std::optional<Number> whole = optwhole<Number>(value))
        return whole;
    const std::optional<double> number = optnumber(value);
    if (!number)
        return std::nullopt;
    const double rounded = roundHalfUp(*number);
    // Beyond this a double holds no figure that int64_t could; 2^63 itself is out of range.
    if (!(std::abs(rounded) < 0x1p63))
        return std::nullopt;
    const auto whole = static_cast<int64_t>(rounded);
    if (!std::in_range<Number>(whole))
        return std::nullopt;
    return static_cast<Number>(whole);
}

} // namespace gamehall
