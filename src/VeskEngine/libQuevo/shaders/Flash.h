// Lays a band of light over an image. A value outside its range throws std::invalid_argument and changes
// nothing, whatever effect the drawing has.
#pragma once

#include "VeskEngine/libQuevo/shaders/Common.h"

#include <array>
#include <optional>

namespace gamehall::Flash {

/// Red, green, blue and alpha, each from 0 to 255.
using LightColor = std::array<double, 4>;

struct Config {
    /// From just beyond the lower left corner to just beyond the upper right one.
    double position = 0.5;
    LightColor color{255, 255, 255, 255};
    /// Widens the band.
    double scale = 1;
};

constexpr EffectRange getPositionRange()
{
    return {0, 1};
}

constexpr EffectRange getScaleRange()
{
    return {1, 2};
}

void applyToDrawing(DrawingImage& drawing, const Config& config = {});

// These do nothing, and give nothing, unless the drawing's effect is a flash.
void setPosition(DrawingImage& drawing, double position);
void setScale(DrawingImage& drawing, double scale);
void setColor(DrawingImage& drawing, const LightColor& color);
std::optional<double> getPosition(const DrawingImage& drawing);
std::optional<double> getScale(const DrawingImage& drawing);
std::optional<LightColor> getColor(const DrawingImage& drawing);

} // namespace gamehall::Flash
