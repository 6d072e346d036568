// What the update controllers share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gamehall {

struct UpdateDialogData;

namespace UpdateUtil {

/// The id of this channel's line of updates on the server.
std::string kUpadteGidStr();

/// "1024Byte", "1.00KB", "2.50MB".
std::string formatSize(int64_t bytes);

/// A download's progress as it is shown: from 1 to 100.
double clampPercent(double reported);
/// Shows the bar at that progress. At 100 the text of `doneKey` follows the figure.
UpdateDialogData progressData(double percent, std::string_view doneKey);

/// Writes the line to the log; a debug build shows it as a toast too.
void trace(const std::string& line);

} // namespace UpdateUtil
} // namespace gamehall
