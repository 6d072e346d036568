// Names of saved records.
#pragma once

#include <string_view>

namespace gamehall::DictName {

/// The hall view's record of each user.
inline constexpr std::string_view Hall = "hall";
/// The record in the host's own store that holds the state of module updates.
inline constexpr std::string_view Update = "update";

} // namespace gamehall::DictName
