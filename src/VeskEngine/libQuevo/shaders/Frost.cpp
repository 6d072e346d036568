#include "VeskEngine/libQuevo/shaders/Frost.h"

#include "VeskEngine/core/DrawingAdapters.h"
#include "VeskEngine/core/DrawingImage.h"
#include "VeskEngine/core/System.h"
#include "VeskEngine/libQuevo/shaders/ShaderInfo.h"

namespace gamehall::Frost {
namespace {

struct FrostInfo : ShaderInfo {
    void setOffset(double value)
    {
        getOffsetRange().check(value, "The value of `offset' should be in range 0..1");
        offset.setData({value});
    }

    ResDoubleArray offset;
};

} // namespace

void applyToDrawing(DrawingImage& drawing, std::optional<double> offset)
{
    auto info = std::make_unique<FrostInfo>();
    info->setOffset(offset.value_or(1));

    beginEffect(drawing, "frostShader");
    const double width = System::getScreenWidth();
    const double height = System::getScreenHeight();
    drawing_set_program_data(drawing, "offset", info->offset);
    drawing_set_program_data(drawing, "screenSize", ResDoubleArray({width, height}));
    drawing_set_program_data(
        drawing, "texture1", ResEffectPicture("libQuevo/shaders/ice.jpg", kFilterNearest));
    setShaderInfo(drawing, "frost", std::move(info));
}

void setOffset(DrawingImage& drawing, double offset)
{
    if (auto* info = findShaderInfo<FrostInfo>(drawing))
        info->setOffset(offset);
}

std::optional<double> getOffset(const DrawingImage& drawing)
{
    const auto* info = findShaderInfo<FrostInfo>(drawing);
    return info ? std::optional(info->offset.getData().front()) : std::nullopt;
}

} // namespace gamehall::Frost
