// Properties whose values follow an ease curve or a path. They share the drawing's sequence numbers with its
// linear properties: a taken sequence changes nothing and gives null values. An `easeType` that EaseTypeMap
// does not know is linear.
//
// Unlike the linear properties, these stretch layout units on each axis by that axis's own ratio of screen to
// layout, which differs from the layout scale on a screen of another shape.
#pragma once

#include "VeskEngine/core/Anim.h"
#include "VeskEngine/core/DrawingBase.h"
#include "VeskEngine/core/Res.h"

#include <optional>
#include <string_view>

namespace gamehall {

/// Pixels to one layout unit along that axis.
double screenRatioX();
double screenRatioY();

AnimBase* addAtomPropTransparencyEase(DrawingBase& drawing, int sequence, AnimTiming timing,
    std::string_view easeType, double start, double end);
PropAnims addAtomPropColorEase(DrawingBase& drawing, int sequence, AnimTiming timing,
    std::string_view easeType, AnimRange r, AnimRange g, AnimRange b);
PropAnims addAtomPropScaleEase(DrawingBase& drawing, int sequence, AnimTiming timing,
    std::string_view easeType, AnimRange x, AnimRange y, Pivot pivot = {});
AnimBase* addAtomPropRotateEase(DrawingBase& drawing, int sequence, AnimTiming timing,
    std::string_view easeType, double start, double end, Pivot pivot = {});
PropAnims addAtomPropTranslateEase(DrawingBase& drawing, int sequence, AnimTiming timing,
    std::string_view easeType, AnimRange x, AnimRange y);

PropAnims addAtomPropScaleEx(
    DrawingBase& drawing, int sequence, AnimTiming timing, AnimRange x, AnimRange y, Pivot pivot = {});
AnimBase* addAtomPropRotateEx(
    DrawingBase& drawing, int sequence, AnimTiming timing, double start, double end, Pivot pivot = {});
PropAnims addAtomPropTranslateEx(
    DrawingBase& drawing, int sequence, AnimTiming timing, AnimRange x, AnimRange y);

/// Without hops the axis runs straight.
struct JumpAxis {
    double start = 0;
    double end = 0;
    int times = 0;
    double height = 0;
};
struct EllipseAxis {
    double center = 0;
    double axis = 0;
    double startAngle = 0;
    double endAngle = 0;
};
struct CurveAxis {
    double start = 0;
    double end = 0;
    double control = 0;
};

PropAnims addAtomPropTranslateJump(
    DrawingBase& drawing, int sequence, AnimTiming timing, JumpAxis x, JumpAxis y);
PropAnims addAtomPropTranslateEllipse(DrawingBase& drawing, int sequence, AnimTiming timing,
    std::optional<EllipseAxis> x, std::optional<EllipseAxis> y);
PropAnims addAtomPropTranslateCurve(DrawingBase& drawing, int sequence, AnimTiming timing,
    std::optional<CurveAxis> x, std::optional<CurveAxis> y);

// The builders behind the operations above, for a property of any kind. They take their values as they stand.

using MakeProp = std::function<std::unique_ptr<PropBase>(const PropAnims&)>;

/// The samples of one channel and the value that walks through them. Empty, it leaves its channel alone.
struct SampledAnim {
    std::unique_ptr<ResDoubleArray> res;
    std::unique_ptr<AnimBase> anim;
};
using SampledAnims = std::array<SampledAnim, std::tuple_size_v<PropAnims>>;

/// Empty for a range without values, and for an ease name that is not known.
SampledAnim createAtomAnimEase(AnimTiming timing, std::string_view easeType, AnimRange range);
PropAnims doAddAtomPropEase(
    DrawingBase& drawing, int sequence, SampledAnims channels, const MakeProp& makeProp);

/// Throws unless there are one to four ranges.
PropAnims addAtomPropEase(DrawingBase& drawing, int sequence, AnimTiming timing, std::string_view easeType,
    std::initializer_list<AnimRange> ranges, const MakeProp& makeProp);
PropAnims addAtomPropJump(
    DrawingBase& drawing, int sequence, AnimTiming timing, JumpAxis x, JumpAxis y, const MakeProp& makeProp);
PropAnims addAtomPropEllipse(DrawingBase& drawing, int sequence, AnimTiming timing,
    std::optional<EllipseAxis> x, std::optional<EllipseAxis> y, const MakeProp& makeProp);
PropAnims addAtomPropCurve(DrawingBase& drawing, int sequence, AnimTiming timing, std::optional<CurveAxis> x,
    std::optional<CurveAxis> y, const MakeProp& makeProp);

/// False when no record holds the sequence; a property that its maker keeps is left alone.
bool removeAtomPropEase(DrawingBase& drawing, int sequence);
bool removeAtomPropEaseByID(DrawingBase& drawing, PropId id);

} // namespace gamehall
