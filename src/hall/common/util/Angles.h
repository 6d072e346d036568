// Trigonometry in degrees, the unit of every angle in the hall.
#pragma once

#include <cmath>
#include <numbers>

namespace gamehall {

inline constexpr double kFullTurn = 360;

inline double sinDegrees(double angle)
{
    return std::sin(angle * 2 * std::numbers::pi / kFullTurn);
}

inline double cosDegrees(double angle)
{
    return std::cos(angle * 2 * std::numbers::pi / kFullTurn);
}

} // namespace gamehall
