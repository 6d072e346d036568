#include "VeskEngine/libQuevo/Easing.h"

#include "VeskEngine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

namespace gamehall::easing {
namespace {

using std::numbers::pi;
using Way = EaseFunction::Way;

constexpr double kDefaultFillStep = 16;
constinit Global<double> s_fillStep;

template <int Exponent>
double power(double u, double, bool)
{
    return std::pow(u, Exponent);
}

double sine(double u, double, bool)
{
    return 1 - std::cos(pi * u / 2);
}

double expo(double u, double, bool)
{
    return std::exp2(10 * (u - 1));
}

double circ(double u, double, bool)
{
    return 1 - std::sqrt(1 - u * u);
}

double elastic(double u, double, bool inOut)
{
    const double period = inOut ? 0.45 : 0.3;
    return -std::exp2(10 * (u - 1)) * std::sin(2 * pi * (u - 1 - period / 4) / period);
}

double back(double u, double overshoot, bool inOut)
{
    const double s = inOut ? 1.525 * overshoot : overshoot;
    return u * u * ((s + 1) * u - s);
}

double bounce(double u, double, bool)
{
    // A ball that drops at v = 0 and comes to rest at v = 2.75.
    const double v = 2.75 * (1 - u);
    const auto arc = [v](double top, double height) { return height - (v - top) * (v - top); };
    return v < 1 ? arc(0, 1) : v < 2 ? arc(1.5, 0.25) : v < 2.5 ? arc(2.25, 0.0625) : arc(2.625, 0.015625);
}

constexpr std::pair<std::string_view, EaseFunction::Shape> kFamilies[] = {{"Quad", power<2>},
    {"Cubic", power<3>}, {"Quart", power<4>}, {"Quint", power<5>}, {"Sine", sine}, {"Expo", expo},
    {"Circ", circ}, {"Elastic", elastic}, {"Back", back}, {"Bounce", bounce}};

constexpr std::pair<std::string_view, Way> kWays[] = {
    {"easeIn", Way::In}, {"easeOut", Way::Out}, {"easeInOut", Way::InOut}};

} // namespace

double EaseFunction::operator()(double t, double b, double c, double d, double s) const
{
    if (t >= d)
        return b + c;
    if (t <= 0)
        return b;
    const double u = t / d;
    if (way == Way::In)
        return b + c * shape(u, s, false);
    if (way == Way::Out)
        return b + c * (1 - shape(1 - u, s, false));
    return b + c * (u < 0.5 ? shape(2 * u, s, true) / 2 : 1 - shape(2 - 2 * u, s, true) / 2);
}

EaseFunction fns(std::string_view name)
{
    if (name == "linear")
        return {power<1>, Way::In};
    if (name == "swing")
        return {power<2>, Way::Out};
    for (const auto& [prefix, way] : kWays) {
        for (const auto& [family, shape] : kFamilies) {
            if (name.starts_with(prefix) && name.substr(prefix.size()) == family)
                return {shape, way};
        }
    }
    throw std::invalid_argument(fmt::format("there is no ease function \"{}\"", name));
}

std::vector<double> getEaseArray(EaseFunction function, double duration, double b, double c, double s)
{
    const double step = std::max(getFillStep(), duration / kMostSamples);
    std::vector<double> values;
    for (int i = 0; i * step < duration; ++i)
        values.push_back(function(i * step, b, c, duration, s));
    values.push_back(b + c);
    return values;
}

std::vector<double> getEaseArray(std::string_view name, double duration, double b, double c, double s)
{
    return getEaseArray(fns(name), duration, b, c, s);
}

double getFillStep()
{
    return s_fillStep ? *s_fillStep : kDefaultFillStep;
}

void setFillStep(double step)
{
    if (step > 0)
        makeGlobal(s_fillStep) = step;
}

} // namespace gamehall::easing
