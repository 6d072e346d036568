// The file work of an update. Nothing here throws; any thread may call it. The callers see to it that the
// paths they pass lie in the update folders.
#pragma once

#include "platform/storage/FileIo.h"

#include <stop_token>

namespace gamehall::platform {

/// The values are those of the host event.
enum class UnzipResult { Unpacked = 1, Failed = 0, WrongDigest = -1, NoSpace = -2 };

/// False too for a missing file or an empty digest.
bool hasDigest(const Path& file, std::string_view md5);

/// These two lay files over those of the target folder. The files are moved in only when all of them have
/// been written, so a failure or a stop leaves the target as it was. Links and names that lead out are
/// refused.
UnzipResult unzip(const Path& archive, std::string_view md5, const Path& target, const std::stop_token& stop);
bool copyFolder(const Path& source, const Path& target, const std::stop_token& stop);

} // namespace gamehall::platform
