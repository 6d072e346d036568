#pragma once

#include "wire/Json.h"

#include <string_view>

namespace gamehall {

/// The debug printer: logs the value after its description, unless the debug level is 0.
void dump(const Json& value, std::string_view description = {});

} // namespace gamehall
