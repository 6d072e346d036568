#pragma once

#include "VeskEngine/core/EventId.h"

namespace gamehall {

/// What a key-down delegate, a dialog or a scene says about a remote key.
enum class KeyAnswer {
    /// Reaches the focus manager on the desktop, but not on a TV box or on Apple TV.
    NoAnswer,
    /// The key goes no further.
    Consumed,
    /// The focus manager hears the key on every platform.
    HandOn,
};

/// A key that nobody consumed: the platform's own key code, and the host's action (0 on the desktop).
inline constexpr EventId<int, int> kRivulonKeyHandler{"RIVULONKEYHANDLER"};

} // namespace gamehall
