#include "VeskEngine/swfTween/DrawingEx2.h"

#include "VeskEngine/core/DrawingBase.h"
#include "VeskEngine/core/System.h"
#include "platform/render/SceneNode.h"

#include <algorithm>

namespace gamehall {

void setMaskDrawing(DrawingBase& drawing, DrawingBase& mask)
{
    mask.setLevel(drawing.getLevel());
    drawing_set_mask(drawing, &mask);
    drawing_set_program(mask, "image2dMask", Primitive::TriangleFan);
}

void delMaskDrawing(DrawingBase& drawing, DrawingBase& mask)
{
    drawing_set_mask(drawing, nullptr);
    drawing_set_program(mask, "");
}

void setColorTransform(DrawingBase& drawing, const ColorTransform& transform)
{
    drawing_set_color_transform(drawing, true, transform);
    // So that the drawing reports what it shows.
    drawing.setColor(drawing.sceneNode().state().color);
    drawing.setTransparency(std::max(transform.a, 0.0));
}

void setForcedMatrix(DrawingBase& drawing, const SwfMatrix& matrix)
{
    const auto [a, b, c, d, tx, ty] = matrix;
    const double scale = System::getLayoutScale();
    drawing_set_matrix(drawing, {a, b, 0, 0, c, d, 0, 0, 0, 0, 1, 0, tx * scale, ty * scale, 1, 1});
}

} // namespace gamehall
