// The effects without parameters: the fisheye lens and the three mirrors.
#pragma once

#include <string_view>

namespace gamehall {

class DrawingImage;

namespace Fisheye {

constexpr std::string_view getName()
{
    return "fisheye";
}
void applyToDrawing(DrawingImage& drawing);

} // namespace Fisheye

// A frame of a sprite sheet is mirrored within its own rectangle.

namespace Mirror {
void applyToDrawing(DrawingImage& drawing);
}

namespace MirrorHorizontal {
void applyToDrawing(DrawingImage& drawing);
}

namespace MirrorVertical {
void applyToDrawing(DrawingImage& drawing);
}

} // namespace gamehall
