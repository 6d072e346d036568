#include "VeskEngine/atomAnim/ResEx.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include <fmt/format.h>

namespace gamehall {
namespace {

/// One sample for each frame of the duration.
std::vector<double> samplePath(double duration, const std::function<double(double progress)>& valueAt)
{
    constexpr double kFramesPerSecond = 60;
    const double frames = std::max(1.0, kFramesPerSecond * duration / 1000);
    const auto count = static_cast<size_t>(std::min(frames, easing::kMostSamples));
    std::vector<double> values(count);
    for (size_t i = 0; i < count; ++i)
        values[i] = valueAt(count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 1);
    return values;
}

double radiansAt(double progress, double startAngle, double endAngle)
{
    return std::lerp(startAngle, endAngle, progress) * std::numbers::pi / 180;
}

} // namespace

std::optional<easing::EaseFunction> EaseTypeMap(std::string_view easeType)
{
    constexpr std::pair<std::string_view, std::string_view> families[] = {{"Sin", "Sine"}, {"Exp", "Expo"},
        {"Elastic", "Elastic"}, {"Bounce", "Bounce"}, {"Back", "Back"}, {"Circ", "Circ"}, {"Cubic", "Cubic"},
        {"Quad", "Quad"}, {"Quart", "Quart"}, {"Quint", "Quint"}};
    for (const auto& [prefix, family] : families) {
        if (!easeType.starts_with(prefix))
            continue;
        const std::string_view way = easeType.substr(prefix.size());
        if (way == "In" || way == "Out" || way == "InOut")
            return easing::fns(fmt::format("ease{}{}", way, family));
    }
    return std::nullopt;
}

ResDoubleArrayEase::ResDoubleArrayEase(
    easing::EaseFunction function, double duration, double startValue, double endValue)
    : ResSampledArray(easing::getEaseArray(function, duration, startValue, endValue - startValue))
{
}

ResDoubleArrayCurve::ResDoubleArrayCurve(double duration, double startValue, double endValue, double control)
    : ResSampledArray(samplePath(duration, [&](double u) {
        return std::lerp(std::lerp(startValue, control, u), std::lerp(control, endValue, u), u);
    }))
{
}

ResDoubleArrayEllipseX::ResDoubleArrayEllipseX(
    double duration, double center, double axis, double startAngle, double endAngle)
    : ResSampledArray(samplePath(
        duration, [&](double u) { return center + axis * std::cos(radiansAt(u, startAngle, endAngle)); }))
{
}

ResDoubleArrayEllipseY::ResDoubleArrayEllipseY(
    double duration, double center, double axis, double startAngle, double endAngle)
    : ResSampledArray(samplePath(
        duration, [&](double u) { return center + axis * std::sin(radiansAt(u, startAngle, endAngle)); }))
{
}

ResDoubleArrayJumpX::ResDoubleArrayJumpX(double duration, double start, double end, int times, double height)
    : ResSampledArray(samplePath(duration, [&](double u) {
        const double hop = std::fmod(u * times, 1);
        return std::lerp(start, end, u) + height * 4 * hop * (1 - hop);
    }))
{
}

} // namespace gamehall
