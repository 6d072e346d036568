// Lengths and positions along and across a scrolling direction.
#pragma once

#include "VeskEngine/core/DrawingBase.h"

namespace gamehall {

constexpr double along(ScrollDirection direction, Point point)
{
    return direction == kVertical ? point.y : point.x;
}

constexpr double across(ScrollDirection direction, Point point)
{
    return direction == kVertical ? point.x : point.y;
}

constexpr double along(ScrollDirection direction, Size size)
{
    return along(direction, Point{size.width, size.height});
}

constexpr double across(ScrollDirection direction, Size size)
{
    return across(direction, Point{size.width, size.height});
}

constexpr Point pointAt(ScrollDirection direction, double lengthwise, double crosswise = 0)
{
    return direction == kVertical ? Point{crosswise, lengthwise} : Point{lengthwise, crosswise};
}

/// How many whole units lie before a scroll offset of 0 or less.
constexpr int unitsScrolled(double offset, double unitLength)
{
    // A multiple of a fractional length, divided by it again, may come out just short.
    constexpr double kRoundingSlack = 1e-9;
    return static_cast<int>(-offset / unitLength + kRoundingSlack);
}

/// Moves the node along the direction only.
inline void setPosAlong(ScrollDirection direction, DrawingBase& node, double position)
{
    node.setPos(pointAt(direction, position, across(direction, node.getPos())));
}

} // namespace gamehall
