// How both toolbars show the user and their items. The ids come from a server, so each picture has a
// fallback.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gamehall::ToolBarLook {

inline constexpr double kHeadRadius = 35;

std::string headPicture(int icon);
std::string coinsText(int64_t money);
/// The folder's picture of a game or function id, or that named `fallback` when the id has none.
std::string picture(std::string_view folder, int id, bool selected, std::string_view fallback = "default");

} // namespace gamehall::ToolBarLook
