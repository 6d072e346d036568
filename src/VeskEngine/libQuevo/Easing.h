// The ease curves by name ("linear", "swing", "easeInQuad" ... "easeInOutBounce"), and their sampling.
#pragma once

#include <string_view>
#include <vector>

namespace gamehall::easing {

inline constexpr double kDefaultOvershoot = 1.70158;
/// Durations come from data files too. One of many minutes is sampled more coarsely than a frame.
inline constexpr double kMostSamples = 65'536;

/// One curve: a family's shape, run forwards, backwards or both.
struct EaseFunction {
    enum class Way { In, Out, InOut };
    /// The ease-in form at `u` from 0 to 1. Two families are a little stronger as halves of an in-out curve.
    using Shape = double (*)(double u, double overshoot, bool inOut);

    Shape shape = nullptr;
    Way way = Way::In;

    /// The value at time `t` of a change by `c` from `b` over the duration `d`. Only the back family reads
    /// `s`.
    double operator()(double t, double b, double c, double d, double s = kDefaultOvershoot) const;
};

/// Throws std::invalid_argument for an unknown name.
EaseFunction fns(std::string_view name);

/// The values at every fill step below the duration, and at the duration. A duration of 0 or less gives the
/// end value alone.
std::vector<double> getEaseArray(
    EaseFunction function, double duration, double b, double c, double s = kDefaultOvershoot);
std::vector<double> getEaseArray(
    std::string_view name, double duration, double b, double c, double s = kDefaultOvershoot);

/// Milliseconds between two samples: 16 at the start of a run. A step that is not above 0 is ignored.
double getFillStep();
void setFillStep(double step);

} // namespace gamehall::easing
