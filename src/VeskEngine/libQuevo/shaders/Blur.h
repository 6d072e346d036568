// Blurs an image once, as it looks at that moment. Showing the result costs no more than any other picture.
#pragma once

#include "VeskEngine/libQuevo/shaders/Common.h"

#include <optional>

namespace gamehall::Blur {

constexpr EffectRange getIntensityRange()
{
    return {0, 12};
}

/// The intensity is 2 unless given. One outside its range throws std::invalid_argument and changes nothing.
void applyToDrawing(DrawingImage& drawing, std::optional<double> intensity = {});
/// Nothing unless the drawing's effect is a blur.
std::optional<double> getIntensity(const DrawingImage& drawing);

} // namespace gamehall::Blur
