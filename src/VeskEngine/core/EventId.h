#pragma once

#include <cstdint>
#include <string_view>

namespace gamehall {

/// What tells events apart: a number (engine events, packet commands), a text (host commands and events), or
/// both (the ids handed out at run time, such as 11 and "TV__").
struct EventKey {
    int64_t number = 0;
    std::string_view text;

    friend bool operator==(const EventKey&, const EventKey&) = default;
};

/// Names an event and the types of its arguments, so that a wrong payload does not compile.
template <class... Args>
struct EventId : EventKey {
    constexpr explicit EventId(int64_t id)
        : EventKey{id, {}}
    {
    }
    /// The name is not copied.
    constexpr explicit EventId(std::string_view name)
        : EventKey{0, name}
    {
    }
    constexpr explicit EventId(EventKey key)
        : EventKey(key)
    {
    }
};

} // namespace gamehall
