// What the widgets have in common when they are touched.
#pragma once

#include "VeskEngine/core/DrawingBase.h"

#include <algorithm>
#include <cmath>

namespace gamehall {

/// Gets the finger up that made the click; a callback may leave it out.
using ClickCallback = Callback<void(const TouchEvent&)>;

inline constexpr Color kNoTint{255, 255, 255};
inline constexpr Color kPressedTint{128, 128, 128};

constexpr Point touchPoint(const TouchEvent& touch)
{
    return {touch.x, touch.y};
}

/// Whether the finger is over the drawing on which it went down.
constexpr bool isInside(const TouchEvent& touch)
{
    return touch.first == touch.current;
}

/// Whether the finger holds that drawing down.
constexpr bool isPressing(const TouchEvent& touch)
{
    return touch.action == kFingerDown || (touch.action == kFingerMove && isInside(touch));
}

/// Whatever is neither a down nor a move ends a gesture.
constexpr bool isRelease(const TouchEvent& touch)
{
    return touch.action != kFingerDown && touch.action != kFingerMove;
}

/// How far the finger is from `start`, on the axis where that is more.
inline double strayFrom(Point start, const TouchEvent& touch)
{
    return std::max(std::abs(touch.x - start.x), std::abs(touch.y - start.y));
}

} // namespace gamehall
