// Pictures at the bottom of a screen that stand still while it is shown, drawn as one.
#pragma once

#include "VeskEngine/core/DrawingImage.h"

#include <span>

namespace gamehall {

/// Draws `layers`, descendants of `root` that nothing else in `root` lies under and that stand still from now
/// on, into one picture of the screen's pixels, which takes their place below the rest of `root`: one texture
/// and one layer to draw in place of several, with the same pixels. The layers and their subtrees are
/// destroyed.
DrawingImage* drawAsOnePicture(DrawingBase& root, std::span<DrawingBase* const> layers);

} // namespace gamehall
