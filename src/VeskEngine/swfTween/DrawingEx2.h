// The masks, colour transforms and forced matrices that timelines need, for any drawing.
#pragma once

#include "VeskEngine/swfTween/SwfInfo.h"

namespace gamehall {

/// Shows the drawing only where the mask's picture is not fully transparent.
void setMaskDrawing(DrawingBase& drawing, DrawingBase& mask);
void delMaskDrawing(DrawingBase& drawing, DrawingBase& mask);

/// The multipliers become the drawing's colour and transparency.
void setColorTransform(DrawingBase& drawing, const ColorTransform& transform);

/// Takes the place of the drawing's position and of its properties that transform.
void setForcedMatrix(DrawingBase& drawing, const SwfMatrix& matrix);

} // namespace gamehall
