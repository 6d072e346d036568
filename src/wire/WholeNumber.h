// Ids and amounts as a peer sends them, taken exactly or not at all.
#pragma once

#include "wire/Json.h"
#include "wire/ParseNumber.h"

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

} // namespace gamehall
