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

/// The number of an event that has a name but is the program's own. The host chooses the names of its events
/// freely, and must not be able to raise one of these with an argument of the wrong type.
inline constexpr int kOwnEvent = -1;

/// A key that nobody consumed: the platform's own key code, and the host's action (0 on the desktop).
inline constexpr EventId<int, int> kRivulonKeyHandler{EventKey{kOwnEvent, "RIVULONKEYHANDLER"}};

} // namespace gamehall
