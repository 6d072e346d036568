#include "VeskEngine/libQuevo/ShaderManager.h"

#include "VeskEngine/core/DrawingImage.h"
#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/core/System.h"
#include "VeskEngine/libQuevo/shaders/Blur.h"
#include "VeskEngine/libQuevo/shaders/Distortions.h"
#include "VeskEngine/libQuevo/shaders/Frost.h"
#include "VeskEngine/libQuevo/shaders/ShaderInfo.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gamehall {
namespace {

constinit Global<ShaderManager> g_ShaderManager;

/// The callback of a sweep's timer.
class SweepSteps {
public:
    SweepSteps(DrawingImage& drawing, const FlashSweep& sweep)
        : m_drawing(&drawing)
        , m_mode(sweep.animType)
        , m_crossingsLeft(sweep.animType == kAnimNormal ? 1 : std::max(sweep.count, 0))
    {
        const double duration = std::max(sweep.duration, kShortestPeriod);
        const double steps = std::floor(duration / kShortestPeriod);
        m_period = duration / steps;
        m_step = (sweep.direction == FLASH_DIRECTION_TO_RIGHTTOP ? 1 : -1) / steps;
    }

    double period() const { return m_period; }

    void operator()()
    {
        // A timer reports once a frame at most, and a frame lasts longer than a step.
        const double stepsDue = static_cast<double>(System::getTickTime() - m_startTime) / m_period;
        do {
            if (!step()) {
                removeShaderAnim(*m_drawing);
                return;
            }
        } while (++m_stepsTaken + 1 <= stepsDue);
    }

private:
    static constexpr double kShortestPeriod = 1000.0 / 128;

    /// False when the sweep is over.
    bool step()
    {
        const std::optional<double> from = Flash::getPosition(*m_drawing);
        if (!from)
            return false;
        const double to = *from + m_step;
        if (to >= 0 && to <= 1) {
            Flash::setPosition(*m_drawing, to);
            return true;
        }
        const double passedEnd = to > 1 ? 1 : 0;
        Flash::setPosition(*m_drawing, m_mode == kAnimLoop ? passedEnd : 1 - passedEnd);
        if (m_mode == kAnimLoop)
            m_step = -m_step;
        return m_crossingsLeft == 0 || --m_crossingsLeft > 0;
    }

    Ref<DrawingImage> m_drawing;
    AnimMode m_mode;
    /// 0 for a sweep without end.
    int m_crossingsLeft;
    double m_period = 0;
    double m_step = 0;
    int64_t m_startTime = System::getTickTime();
    double m_stepsTaken = 0;
};

/// The drawing as an image whose effect animation has been stopped, or null.
DrawingImage* stillImage(DrawingBase* drawing)
{
    auto* image = typeOf<DrawingImage>(drawing);
    if (image)
        removeShaderAnim(*image);
    return image;
}

Flash::Config flashConfigOf(const Json& param)
{
    Flash::Config config;
    config.position = optnumber(field(param, "position")).value_or(config.position);
    config.scale = optnumber(field(param, "scale")).value_or(config.scale);
    const Json& color = field(param, "color");
    if (color.is_null())
        return config;
    if (!color.is_array())
        throw std::invalid_argument("The type of `config.color' should be a table.");
    if (color.size() != config.color.size())
        throw std::invalid_argument("The length of `config.color' should be 4.");
    std::transform(color.begin(), color.end(), config.color.begin(), checknumber);
    return config;
}

std::optional<FlashSweep> sweepOf(const Json& param)
{
    const std::optional<int> mode = optint(field(param, "animType"));
    if (!mode)
        return std::nullopt;
    FlashSweep sweep{.animType = static_cast<AnimMode>(*mode)};
    sweep.count = optint(field(param, "count")).value_or(sweep.count);
    sweep.duration = optnumber(field(param, "duration")).value_or(sweep.duration);
    sweep.direction = static_cast<FlashDirection>(checkint(field(param, "direction")));
    return sweep;
}

} // namespace

ShaderManager& ShaderManager::getInstance()
{
    return makeGlobal(g_ShaderManager);
}

void ShaderManager::releaseInstance()
{
    releaseGlobal(g_ShaderManager);
}

void ShaderManager::addShader(DrawingBase* drawing, std::string_view shader, const Json& param)
{
    if (shader == SHADER_BLUR)
        addBlur(drawing, optnumber(field(param, "intensity")));
    else if (shader == SHADER_FROST)
        addFrost(drawing, optnumber(field(param, "offset")));
    else if (shader == SHADER_MIRROR)
        addMirror(drawing, static_cast<MirrorType>(checkint(field(param, "mirrorType"))));
    else if (shader == SHADER_FLASH && stillImage(drawing))
        addFlash(drawing, flashConfigOf(param), sweepOf(param));
}

void ShaderManager::removeShader(DrawingBase* drawing)
{
    if (DrawingImage* image = stillImage(drawing))
        removeEffect(*image);
}

void ShaderManager::addBlur(DrawingBase* drawing, std::optional<double> intensity)
{
    if (DrawingImage* image = stillImage(drawing))
        Blur::applyToDrawing(*image, intensity);
}

void ShaderManager::addFlash(
    DrawingBase* drawing, const Flash::Config& config, std::optional<FlashSweep> sweep)
{
    DrawingImage* image = stillImage(drawing);
    if (!image)
        return;
    Flash::applyToDrawing(*image, config);
    if (!sweep)
        return;
    const SweepSteps steps(*image, *sweep);
    Timer timer;
    timer.repeat(steps.period(), steps);
    addShaderAnim(*image, std::move(timer));
}

void ShaderManager::addFrost(DrawingBase* drawing, std::optional<double> offset)
{
    if (DrawingImage* image = stillImage(drawing))
        Frost::applyToDrawing(*image, offset);
}

void ShaderManager::addMirror(DrawingBase* drawing, MirrorType mirrorType)
{
    DrawingImage* image = stillImage(drawing);
    if (!image)
        return;
    if (mirrorType == MIRROR_HORIZONTAL_VERTICAL)
        Mirror::applyToDrawing(*image);
    else if (mirrorType == MIRROR_HORIZONTAL)
        MirrorHorizontal::applyToDrawing(*image);
    else
        MirrorVertical::applyToDrawing(*image);
}

} // namespace gamehall
