#pragma once

#include "hall/common/socket/SocketCommand.h"

#include <cstdint>
#include <map>
#include <vector>

namespace gamehall {

/// Says which replies end the wait of a request. A request without an entry waits for a reply with its own
/// id. The table starts with the hall's entries, and game modules merge theirs into it.
class SocketTimeoutConfig {
public:
    /// One reply, or a group that has come when as many of its replies have arrived as it has members.
    struct Awaited {
        template <class... Reply>
        Awaited(const ReplyId<Reply...>& reply)
            : ids{reply.id()}
        {
        }
        explicit Awaited(std::vector<int32_t> group)
            : ids(std::move(group))
        {
        }

        std::vector<int32_t> ids;
    };

    /// Written `{C2S::SIT, {S2C::SIT_DONE, S2C::SIT_REFUSED}}`. Any one of the replies ends the wait.
    struct Entry {
        template <class Request>
        Entry(const RequestId<Request>& requestId, std::vector<Awaited> anyOf)
            : request(requestId.id())
            , replies(std::move(anyOf))
        {
        }

        int32_t request;
        std::vector<Awaited> replies;
    };

    SocketTimeoutConfig();

    /// Adds the entries, in place of any that the same requests have.
    void merge(const std::vector<Entry>& entries);
    void remove(const std::vector<Entry>& entries);
    std::vector<Awaited> repliesTo(int32_t request) const;

private:
    std::map<int32_t, std::vector<Awaited>> m_entries;
};

} // namespace gamehall
