// The ids of the packets on the hall connection. Each is tied to the record that its body holds, so that
// sending or hearing the wrong record does not compile.
#pragma once

#include "VeskEngine/core/EventId.h"

#include <cstdint>

namespace gamehall {

/// The record of a request without a body.
struct NoBody {};

/// A packet that the program sends, as in `inline constexpr RequestId<SitRequest> SIT{0x2001};`.
template <class Request = NoBody>
struct RequestId {
    constexpr explicit RequestId(int32_t id)
        : m_id(id)
    {
    }

    constexpr int32_t id() const { return m_id; }

private:
    int32_t m_id;
};

/// A packet that the server sends, and the event under which listeners hear its record. `ReplyId<>` is a
/// packet without content, which needs no reader.
template <class... Reply>
struct ReplyId : EventId<Reply...> {
    static_assert(sizeof...(Reply) <= 1);

    // The server picks the number. The tags keep it from raising an engine event of the same number, and
    // keep a packet that no reader knows away from listeners that expect a record.
    constexpr explicit ReplyId(int32_t id)
        : EventId<Reply...>(EventKey{id, sizeof...(Reply) == 0 ? "empty packet" : "packet"})
    {
    }

    constexpr int32_t id() const { return static_cast<int32_t>(this->number); }
};

namespace TVSocketCMD {
inline constexpr RequestId<> SERVER_SEND_HEART{0x2008};
inline constexpr ReplyId<> SERVER_HEART_RESPONSE{0x600d};
} // namespace TVSocketCMD

} // namespace gamehall
