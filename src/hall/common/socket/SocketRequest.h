// A request on its way through the hall socket, and the options that say how long it waits for its reply.
#pragma once

#include "VeskEngine/core/Callback.h"
#include "wire/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <typeindex>

namespace gamehall {

struct RequestOptions {
    static constexpr int kDefaultTime = 10'000;
    static constexpr int kDefaultDelay = 2'000;

    /// Milliseconds until the request has timed out; it must exceed `delay`. With 0 or less nothing waits for
    /// the reply: there is neither a loading dialog nor a time-out.
    std::optional<int> time;
    /// Milliseconds until the loading dialog shows. With 0 or less it shows before the packet is written.
    std::optional<int> delay;
    std::string msg = "Loading...";
    /// Has no effect: the loading dialog never lets Back through, and the time-out view always does.
    bool ignoreBack = false;
    Callback<void()> onTimeout;
    /// Called when the user gives the timed-out request up.
    Callback<void()> onBackClick;
    /// The screen that the request is for. Its wait ends with the screen, and with the connection that the
    /// request went out on: it is never sent again for a screen that has closed, nor after a hall login, at
    /// which the screen asks anew itself.
    Ref<Object> owner;
};

/// What the log and the error check see of a record: its JSON form if it has a `to_json`, else null.
template <class Record>
Json describeRecord(const Record& record)
{
    if constexpr (std::is_constructible_v<Json, const Record&>)
        return Json(record);
    else
        return {};
}

/// The record of a request of any type, as the writers' tables take it.
class RequestBody {
public:
    template <class Record>
    explicit RequestBody(std::shared_ptr<Record> record)
        : m_type(typeid(Record))
        , m_record(std::move(record))
    {
    }

    /// Throws when two id tables tie one command to different records.
    template <class Record>
    const Record& as() const
    {
        expect(typeid(Record));
        return *static_cast<const Record*>(m_record.get());
    }

private:
    void expect(std::type_index type) const;

    std::type_index m_type;
    std::shared_ptr<const void> m_record;
};

struct SocketRequest {
    int32_t cmd = 0;
    /// The caller's fields of a web API request, or the description of a packet's record.
    Json data;
    /// Absent for a web API request, whose record is built and signed anew each time it is sent.
    std::optional<RequestBody> body;
    std::string_view action;
    RequestOptions option;
};

} // namespace gamehall
