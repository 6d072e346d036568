// A host's end of the call bridge.
#pragma once

#include "wire/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace gamehall::platform {

class Platform;

struct HostRequest {
    /// The parameter as a text; empty when it is missing.
    std::string text(std::string_view name) const { return checkstring(field(params, name)); }

    std::string method;
    Json params;
    /// Whether the program waits for an answer.
    bool sync = false;
};

/// The command that the program has just sent; nothing when the record holds none.
std::optional<HostRequest> readHostRequest(Platform& platform);

/// Leaves the answer to a synchronous command: a text as it is, null as no text, anything else as JSON.
void writeHostAnswer(Platform& platform, const Json& answer);

/// Raises the event in the program now. Not for use from inside a command.
void sendHostEvent(Platform& platform, std::string_view name, const Json& data);
/// Raises the event at the start of the next frame.
void postHostEvent(Platform& platform, std::string name, Json data);

} // namespace gamehall::platform
