// Questions about a JSON value that should be a record: an object or a list.
#pragma once

#include "wire/Json.h"

namespace gamehall::table {

inline bool isTable(const Json& value)
{
    return value.is_structured();
}

inline bool isNil(const Json& value)
{
    return !isTable(value);
}

/// The record itself, or an empty one for any other value.
inline const Json& verify(const Json& value)
{
    return checktable(value);
}

inline Json copyTab(const Json& value)
{
    return verify(value);
}

inline size_t size(const Json& value)
{
    return verify(value).size();
}

inline size_t getSize(const Json& value)
{
    return size(value);
}

inline bool isEmpty(const Json& value)
{
    return size(value) == 0;
}

/// A deep comparison.
inline bool equal(const Json& first, const Json& second)
{
    return first == second;
}

} // namespace gamehall::table
