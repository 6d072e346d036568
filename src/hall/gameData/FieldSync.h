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

/// For an amount: a member that is not a whole number in range leaves the field alone too, so that a spoilt
/// figure is never shown rounded, clamped or zeroed.
inline void syncWholeField(const Json& record, std::string_view key, int64_t& target)
{
    if (const std::optional<int64_t> whole = optwhole<int64_t>(field(record, key)))
        target = *whole;
}

} // namespace gamehall
