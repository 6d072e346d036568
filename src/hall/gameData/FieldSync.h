// Copies a member of a peer's record into a typed field. A member that is absent leaves the field alone.
#pragma once

#include "wire/Json.h"
#include "wire/WholeNumber.h"

namespace gamehall {

inline void assignFrom(int& target, const Json& value)
{
    target = checkint(value);
}

inline void assignFrom(int64_t& target, const Json& value)
{
    target = checkint64(value);
}

inline void assignFrom(std::string& target, const Json& value)
{
    target = checkstring(value);
}

inline void assignFrom(bool& target, const Json& value)
{
    target = checkbool(value);
}

template <class T>
void assignFrom(std::optional<T>& target, const Json& value)
{
    assignFrom(target.emplace(), value);
}

template <class T>
void syncField(const Json& record, std::string_view key, T& target)
{
    if (const Json& value = field(record, key); !value.is_null())
        assignFrom(target, value);
}

/// A balance as a peer sends it: a number or numeric text, rounded half up; nothing for what is no number,
/// out of range or below zero, which no balance can be.
inline std::optional<int64_t> optbalance(const Json& value)
{
    const std::optional<int64_t> whole = optrounded<int64_t>(value);
    return whole && *whole >= 0 ? whole : std::nullopt;
}

/// For a balance: a member that is none leaves the field alone too, so that a spoilt figure is never shown
/// clamped or zeroed.
inline void syncBalanceField(const Json& record, std::string_view key, int64_t& target)
{
    if (const std::optional<int64_t> balance = optbalance(field(record, key)))
        target = *balance;
}

} // namespace gamehall
