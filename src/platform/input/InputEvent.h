// What the player does to the window, as plain values for the frame loop.
#pragma once

#include "platform/render/Geometry.h"

#include <string>
#include <variant>

namespace gamehall {

enum FingerAction : int { kFingerDown = 0, kFingerMove = 1, kFingerUp = 2, kFingerCancel = 3 };

} // namespace gamehall

namespace gamehall::platform {

/// The desktop codes of the keys that a remote has. A letter or digit has the code of its capital.
enum DesktopKey : int {
    kDesktopBackspace = 8,
    kDesktopEnter = 13,
    kDesktopEscape = 27,
    kDesktopSpace = 32,
    kDesktopLeft = 37,
    kDesktopUp = 38,
    kDesktopRight = 39,
    kDesktopDown = 40,
    kDesktopQ = 81,
    /// A remote's Back while text is being typed, when Q is a letter and Escape the keyboard's way out.
    kDesktopBrowserBack = 166,
    kDesktopVolumeUp = 187,
    kDesktopVolumeDown = 189,
};

/// A remote's Back, Menu and OK arrive as Q, Space and Enter.
struct KeyInput {
    int code = 0;
    bool down = true;
    bool repeat = false;
};

/// The left mouse button is the finger. The position is in pixels of the renderer's screen.
struct TouchInput {
    FingerAction action = kFingerDown;
    Point position;
};

/// Typed characters in UTF-8, while the window's text input is on.
struct TextInput {
    std::string text;
};

enum class WindowEvent { Closed, Hidden, Shown };

using InputEvent = std::variant<KeyInput, TouchInput, TextInput, WindowEvent>;

} // namespace gamehall::platform
