#pragma once

#include <string_view>

namespace gamehall {

/// The kind of device that the program behaves as: desktop player, Android TV box or Apple TV.
enum PlatformKind { kPlatformWin32, kPlatformAndroid, kPlatformIOS };

/// The text of the system value "platform".
constexpr std::string_view platformName(PlatformKind kind)
{
    constexpr std::string_view names[] = {"win32", "android", "ios"};
    return names[kind];
}

} // namespace gamehall
