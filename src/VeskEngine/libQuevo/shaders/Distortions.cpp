#include "VeskEngine/libQuevo/shaders/Distortions.h"

#include "VeskEngine/core/DrawingAdapters.h"
#include "VeskEngine/core/DrawingImage.h"
#include "VeskEngine/libQuevo/shaders/Common.h"
#include "VeskEngine/libQuevo/shaders/ShaderInfo.h"

namespace gamehall {
namespace {

/// A coordinate taken from the sum of the frame's two edges lies opposite it in the frame.
Point edgeSums(const DrawingImage& drawing)
{
    const Rect frame = textureRectOf(drawing);
    return {frame.x + frame.right(), frame.y + frame.bottom()};
}

void applyMirror(DrawingImage& drawing, const std::string& name, std::vector<double> sums)
{
    beginEffect(drawing, name + "AtlasShader");
    drawing_set_program_data(drawing, "sum", ResDoubleArray(std::move(sums)));
    setShaderInfo(drawing, name);
}

} // namespace

void Fisheye::applyToDrawing(DrawingImage& drawing)
{
    beginEffect(drawing, "fisheyeShader");
    setShaderInfo(drawing, std::string(getName()));
}

void Mirror::applyToDrawing(DrawingImage& drawing)
{
    const Point sums = edgeSums(drawing);
    applyMirror(drawing, "mirrorXY", {sums.x, sums.y});
}

void MirrorHorizontal::applyToDrawing(DrawingImage& drawing)
{
    applyMirror(drawing, "mirrorX", {edgeSums(drawing).x});
}

void MirrorVertical::applyToDrawing(DrawingImage& drawing)
{
    applyMirror(drawing, "mirrorY", {edgeSums(drawing).y});
}

} // namespace gamehall
