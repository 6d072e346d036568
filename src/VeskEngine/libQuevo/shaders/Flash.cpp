#include "VeskEngine/libQuevo/shaders/Flash.h"

#include "VeskEngine/core/DrawingAdapters.h"
#include "VeskEngine/core/DrawingImage.h"
#include "VeskEngine/libQuevo/shaders/ShaderInfo.h"

namespace gamehall::Flash {
namespace {

constexpr double kFullChannel = 255;

struct FlashInfo : ShaderInfo {
    void setPosition(double position)
    {
        config.position = position;
        offset.setData({2 * position - 1});
    }
    void setScale(double value)
    {
        config.scale = value;
        scale.setData({1 / value});
    }
    void setColor(const LightColor& value)
    {
        config.color = value;
        const auto [r, g, b, a] = value;
        color.setData({r / kFullChannel, g / kFullChannel, b / kFullChannel, a / kFullChannel});
    }

    Config config;
    ResDoubleArray offset;
    ResDoubleArray scale;
    ResDoubleArray color;
};

void checkColor(const LightColor& color, const char* complaint)
{
    for (const double channel : color)
        EffectRange{0, kFullChannel}.check(channel, complaint);
}

template <class Value>
std::optional<Value> configured(const DrawingImage& drawing, Value Config::*member)
{
    const auto* info = findShaderInfo<FlashInfo>(drawing);
    return info ? std::optional(info->config.*member) : std::nullopt;
}

} // namespace

void applyToDrawing(DrawingImage& drawing, const Config& config)
{
    checkColor(config.color, "The element of `config.color' should be in range 0 .. 255.");
    getScaleRange().check(config.scale, "The value of `config.scale' should be in range 1 .. 2");
    getPositionRange().check(config.position, "The value of `position' should be in range 0 .. 1");

    auto info = std::make_unique<FlashInfo>();
    info->setPosition(config.position);
    info->setScale(config.scale);
    info->setColor(config.color);

    beginEffect(drawing, "flashShader");
    const Rect frame = textureRectOf(drawing);
    drawing_set_program_data(drawing, "offset", info->offset);
    drawing_set_program_data(drawing, "scale", info->scale);
    drawing_set_program_data(drawing, "color", info->color);
    drawing_set_program_data(drawing, "pos", ResDoubleArray({frame.x, frame.y}));
    drawing_set_program_data(drawing, "direction", ResDoubleArray({frame.width, frame.height, 0}));
    drawing_set_program_data(
        drawing, "texture1", ResEffectPicture("libQuevo/shaders/whiteSampler.png", kFilterLinear));
    setShaderInfo(drawing, "flash", std::move(info));
}

void setPosition(DrawingImage& drawing, double position)
{
    getPositionRange().check(position, "The value of `position' should be in range 0 .. 1.");
    if (auto* info = findShaderInfo<FlashInfo>(drawing))
        info->setPosition(position);
}

void setScale(DrawingImage& drawing, double scale)
{
    getScaleRange().check(scale, "The value of `scale' should be in range 1 .. 2.");
    if (auto* info = findShaderInfo<FlashInfo>(drawing))
        info->setScale(scale);
}

void setColor(DrawingImage& drawing, const LightColor& color)
{
    checkColor(color, "The element of `color' should be in range 0 .. 255.");
    if (auto* info = findShaderInfo<FlashInfo>(drawing))
        info->setColor(color);
}

std::optional<double> getPosition(const DrawingImage& drawing)
{
    return configured(drawing, &Config::position);
}

std::optional<double> getScale(const DrawingImage& drawing)
{
    return configured(drawing, &Config::scale);
}

std::optional<LightColor> getColor(const DrawingImage& drawing)
{
    return configured(drawing, &Config::color);
}

} // namespace gamehall::Flash
