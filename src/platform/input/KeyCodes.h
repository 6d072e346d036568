#pragma once

#include <optional>

namespace gamehall::platform {

/// The desktop key code for an SDL key code; nothing for a key that the program has no code for.
std::optional<int> desktopKeyCode(int sdlKey);

} // namespace gamehall::platform
