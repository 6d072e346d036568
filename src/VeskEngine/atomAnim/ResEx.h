// Number arrays that sample an ease curve or a path, for an AnimIndex to walk through. Each holds at least
// one number, and its last one is the end value.
#pragma once

#include "VeskEngine/core/Res.h"
#include "VeskEngine/libQuevo/Easing.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace gamehall {

/// The curve of an ease name: "Sin", "Exp", "Elastic", "Bounce", "Back", "Circ", "Cubic", "Quad", "Quart" or
/// "Quint", followed by "In", "Out" or "InOut". Nothing for any other name, which callers take as linear.
std::optional<easing::EaseFunction> EaseTypeMap(std::string_view easeType);

class ResSampledArray : public ResDoubleArray {
public:
    int getLength() const { return static_cast<int>(size()); }

protected:
    using ResDoubleArray::ResDoubleArray;
};

/// The elastic curves have a fixed period, so none is taken.
class ResDoubleArrayEase : public ResSampledArray {
public:
    ResDoubleArrayEase(easing::EaseFunction function, double duration, double startValue, double endValue);
};

/// An ease name as a template argument.
template <size_t Size>
struct EaseName {
    constexpr EaseName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
    char text[Size]{};
};

template <EaseName Name>
class ResDoubleArrayNamed : public ResDoubleArrayEase {
public:
    ResDoubleArrayNamed(double duration, double startValue, double endValue)
        : ResDoubleArrayEase(EaseTypeMap(Name.text).value(), duration, startValue, endValue)
    {
    }
};

using ResDoubleArraySinIn = ResDoubleArrayNamed<"SinIn">;
using ResDoubleArraySinOut = ResDoubleArrayNamed<"SinOut">;
using ResDoubleArraySinInOut = ResDoubleArrayNamed<"SinInOut">;
using ResDoubleArrayExpIn = ResDoubleArrayNamed<"ExpIn">;
using ResDoubleArrayExpOut = ResDoubleArrayNamed<"ExpOut">;
using ResDoubleArrayExpInOut = ResDoubleArrayNamed<"ExpInOut">;
using ResDoubleArrayElasticIn = ResDoubleArrayNamed<"ElasticIn">;
using ResDoubleArrayElasticOut = ResDoubleArrayNamed<"ElasticOut">;
using ResDoubleArrayElasticInOut = ResDoubleArrayNamed<"ElasticInOut">;
using ResDoubleArrayBounceIn = ResDoubleArrayNamed<"BounceIn">;
using ResDoubleArrayBounceOut = ResDoubleArrayNamed<"BounceOut">;
using ResDoubleArrayBounceInOut = ResDoubleArrayNamed<"BounceInOut">;
using ResDoubleArrayBackIn = ResDoubleArrayNamed<"BackIn">;
using ResDoubleArrayBackOut = ResDoubleArrayNamed<"BackOut">;
using ResDoubleArrayBackInOut = ResDoubleArrayNamed<"BackInOut">;
using ResDoubleArrayCircIn = ResDoubleArrayNamed<"CircIn">;
using ResDoubleArrayCircOut = ResDoubleArrayNamed<"CircOut">;
using ResDoubleArrayCircInOut = ResDoubleArrayNamed<"CircInOut">;
using ResDoubleArrayCubicIn = ResDoubleArrayNamed<"CubicIn">;
using ResDoubleArrayCubicOut = ResDoubleArrayNamed<"CubicOut">;
using ResDoubleArrayCubicInOut = ResDoubleArrayNamed<"CubicInOut">;
using ResDoubleArrayQuadIn = ResDoubleArrayNamed<"QuadIn">;
using ResDoubleArrayQuadOut = ResDoubleArrayNamed<"QuadOut">;
using ResDoubleArrayQuadInOut = ResDoubleArrayNamed<"QuadInOut">;
using ResDoubleArrayQuartIn = ResDoubleArrayNamed<"QuartIn">;
using ResDoubleArrayQuartOut = ResDoubleArrayNamed<"QuartOut">;
using ResDoubleArrayQuartInOut = ResDoubleArrayNamed<"QuartInOut">;
using ResDoubleArrayQuintIn = ResDoubleArrayNamed<"QuintIn">;
using ResDoubleArrayQuintOut = ResDoubleArrayNamed<"QuintOut">;
using ResDoubleArrayQuintInOut = ResDoubleArrayNamed<"QuintInOut">;

/// One coordinate of a quadratic Bezier curve.
class ResDoubleArrayCurve : public ResSampledArray {
public:
    ResDoubleArrayCurve(double duration, double startValue, double endValue, double control);
};

/// Angles are in degrees, clockwise from the right.
class ResDoubleArrayEllipseX : public ResSampledArray {
public:
    ResDoubleArrayEllipseX(double duration, double center, double axis, double startAngle, double endAngle);
};

class ResDoubleArrayEllipseY : public ResSampledArray {
public:
    ResDoubleArrayEllipseY(double duration, double center, double axis, double startAngle, double endAngle);
};

/// A straight run with `times` parabolic hops to the right.
class ResDoubleArrayJumpX : public ResSampledArray {
public:
    ResDoubleArrayJumpX(double duration, double start, double end, int times, double height);
};

/// The same with hops up the screen.
class ResDoubleArrayJumpY : public ResDoubleArrayJumpX {
public:
    ResDoubleArrayJumpY(double duration, double start, double end, int times, double height)
        : ResDoubleArrayJumpX(duration, start, end, times, -height)
    {
    }
};

} // namespace gamehall
