#include "VeskEngine/libQuevo/shaders/Blur.h"

#include "VeskEngine/core/DrawingAdapters.h"
#include "VeskEngine/core/DrawingImage.h"
#include "VeskEngine/libQuevo/shaders/ShaderInfo.h"

#include <algorithm>

namespace gamehall::Blur {
namespace {

constexpr double kDefaultIntensity = 2;
/// Taps that lie further apart show as ghosts, so a stronger blur takes several stages.
constexpr double kWidestSpread = 4;
constexpr int kCaptureSize = 256;

struct BlurInfo : ShaderInfo {
    void cleanup(DrawingImage& drawing) override
    {
        if (intensity > 0)
            drawing.resetResRect(0);
    }

    double intensity = 0;
};

/// Each step draws what the drawing showed until then through one more program. The drawing keeps the capture
/// that is bound to it, and that keeps the earlier ones only until it has been drawn.
class Passes {
public:
    explicit Passes(DrawingImage& drawing)
        : m_drawing(drawing)
    {
        if (textureRectOf(drawing) != Rect{0, 0, 1, 1})
            m_frame.emplace(drawing, kCaptureSize, kCaptureSize);
    }

    void blur(const char* program, const char* texture, const char* lengthName, double length, double spread)
    {
        redraw(program, texture);
        drawing_set_program_data(m_drawing, "ratio", ResDoubleArray({spread}));
        drawing_set_program_data(m_drawing, lengthName, ResDoubleArray({length}));
    }

    void redraw(const char* program, const char* texture)
    {
        const ResCapture capture(m_drawing, kCaptureSize, kCaptureSize);
        m_drawing.setResRectPlain(0, m_drawing.getTextureRect());
        drawing_set_program(m_drawing, "");
        drawing_set_program(m_drawing, program);
        drawing_set_program_data(m_drawing, texture, capture);
        // The programs add the alpha of the drawing's own picture, which would now be that of the whole
        // atlas.
        if (m_frame)
            drawing_set_program_data(m_drawing, "texture0", *m_frame);
    }

private:
    DrawingImage& m_drawing;
    std::optional<ResCapture> m_frame;
};

void runStages(DrawingImage& drawing, double intensity)
{
    const Size size = drawing.getRealSize();
    Passes passes(drawing);
    for (double left = intensity; left > 0; left -= kWidestSpread) {
        const double spread = std::min(left, kWidestSpread);
        passes.blur("blurShaderVertical", "texture2", "height", size.height, spread);
        passes.blur("blurShaderHorizontal", "texture1", "width", size.width, spread);
    }
    passes.redraw("image2dX", "texture3");
}

} // namespace

void applyToDrawing(DrawingImage& drawing, std::optional<double> intensity)
{
    auto info = std::make_unique<BlurInfo>();
    info->intensity = intensity.value_or(kDefaultIntensity);
    getIntensityRange().check(info->intensity, "The value of `intensity' should be in range 0..12.");

    removeEffect(drawing);
    if (info->intensity > 0)
        runStages(drawing, info->intensity);
    setShaderInfo(drawing, "blur", std::move(info));
}

std::optional<double> getIntensity(const DrawingImage& drawing)
{
    const auto* info = findShaderInfo<BlurInfo>(drawing);
    return info ? std::optional(info->intensity) : std::nullopt;
}

} // namespace gamehall::Blur
