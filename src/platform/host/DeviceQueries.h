// What the host knows about the machine. Each function gives the JSON answer to one query of the program.
#pragma once

#include "wire/Json.h"

#include <string>

namespace gamehall::platform {

class Platform;

Json deviceInfo(Platform& platform);
/// A machine that has only its loopback counts as online, since the practice server is reached through it.
Json networkType(Platform& platform);
/// The data folder stands for the storage card.
Json storageState(Platform& platform);
Json internalStoragePath(Platform& platform);
/// In bytes.
Json storageInfo(Platform& platform);
/// The local date and time in fields, and as "text" in a pattern of strftime when one is given.
Json systemTime(Platform& platform, const std::string& format);

} // namespace gamehall::platform
