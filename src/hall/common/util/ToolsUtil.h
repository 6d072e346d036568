// How coin amounts and nicknames are written, where the avatars lie, and the way out of the application.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gamehall::ToolsUtil {

/// Grouped by thousands: "-1,234,567".
std::string skipMoney(int64_t amount, std::string_view separator = ",");
/// Grouped below `groupBelow`; from there on cut to one decimal and a unit: "12.3k", "1,000M", "10B".
std::string formatMoney(int64_t amount, std::string_view separator = ",", int64_t groupBelow = 10'000);
/// The short form that number images can draw: "9999", "10.0K", "123K", "1.2M".
std::string formatMoney2(int64_t amount);

/// The first `width` characters, followed by "..." when there were more.
std::string formatNick(std::string_view nick, int width = 6);

/// The picture of an avatar's head. An id of 0 or less gives the default avatar.
std::string getHeadPath(int icon);
/// The half-length figure of the same avatar.
std::string getHalfPath(int icon);
/// `file` if there is such a picture, else `fallback`: for the names that a server chooses.
std::string pictureOr(std::string_view file, std::string_view fallback);

void exitGame();

} // namespace gamehall::ToolsUtil
