// What the layers of the balloons and the faces have in common.
#pragma once

#include "VeskEngine/core/DrawingBase.h"

#include <optional>

namespace gamehall::ChatLayer {

/// The point, with each absent coordinate chosen at random on the screen.
Point pointOrRandom(std::optional<double> x, std::optional<double> y);

/// Fades the node out after so many milliseconds, and then destroys it.
void fadeAway(DrawingBase& node, double delay);

} // namespace gamehall::ChatLayer
