// The keys of a keyboard that stand in for those of the remote.
#pragma once

#include "VeskEngine/core/Constants.h"
#include "platform/input/InputEvent.h"

namespace gamehall {

struct KeyboardKey {
    int code;
    int remoteKey;
};

inline constexpr KeyboardKey kDesktopKeys[] = {
    {platform::kDesktopEscape, kBackKey},
    {platform::kDesktopQ, kBackKey},
    {platform::kDesktopLeft, kLeftKey},
    {platform::kDesktopUp, kUpKey},
    {platform::kDesktopRight, kRightKey},
    {platform::kDesktopDown, kDownKey},
    {platform::kDesktopEnter, kEnterKey},
    {platform::kDesktopSpace, kMenuKey},
    {platform::kDesktopVolumeUp, kVolumeUpKey},
    {platform::kDesktopVolumeDown, kVolumeDownKey},
};

} // namespace gamehall
