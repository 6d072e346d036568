// The bridge to the host application: a command is a name with a JSON object of parameters, and travels
// through one named record. Answers that come later arrive as events named by the host.
#pragma once

#include "VeskEngine/core/EventId.h"
#include "wire/Json.h"

#include <string>
#include <string_view>

namespace gamehall {

/// An event that the host names. Its argument is an object or a list, or a text that decoded to neither.
using HostEvent = EventId<Json>;

namespace scrj {

/// Sends a command that answers later, if at all. An empty name sends nothing.
void callNative(std::string_view method, const Json& params = {});

/// Sends a command and returns the host's answer, which is empty when it gave none.
std::string syncCallNative(std::string_view method, const Json& params = {});

/// Reads the call that the host has left in the record and dispatches it as a HostEvent.
void dispatchHostCall();

} // namespace scrj
} // namespace gamehall
