// Questions about the device. Each asks the host anew and waits for the answer; the desktop has fixed
// answers.
#pragma once

#include "wire/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace gamehall::NativeTerminal {

enum SDCardState : int {
    s_sdcard_state_unknown = 0,
    s_sdcard_state_writable = 1,
    s_sdcard_state_readonly = 2,
};

/// The host may also answer 2 or 3, for the older mobile networks.
enum NetworkType : int {
    s_networktype_none = -1,
    s_networktype_unknown = 0,
    s_networktype_wifi = 1,
    s_networktype_4g = 4,
    s_networktype_ethernet = 5,
};

NetworkType getNetWorkType();
bool isNetWorkAvailable();
bool isWifi();

SDCardState getSDCardState();
bool isSDCardWritable();
/// The folder to use when the storage card cannot be written; empty when the host names none.
std::string getInternalSdcardPath();

/// The host's date and time, for devices on which the program's own clock is wrong.
std::optional<Json> getSystemTime(std::string_view format = {});

} // namespace gamehall::NativeTerminal
