// Shows an image as if through frosted glass. The grain grows with the offset; one outside its range throws
// std::invalid_argument and changes nothing.
#pragma once

#include "VeskEngine/libQuevo/shaders/Common.h"

#include <optional>

namespace gamehall::Frost {

constexpr EffectRange getOffsetRange()
{
    return {0, 1};
}

/// The offset is 1 unless given.
void applyToDrawing(DrawingImage& drawing, std::optional<double> offset = {});

// These do nothing, and give nothing, unless the drawing's effect is frost.
void setOffset(DrawingImage& drawing, double offset);
std::optional<double> getOffset(const DrawingImage& drawing);

} // namespace gamehall::Frost
