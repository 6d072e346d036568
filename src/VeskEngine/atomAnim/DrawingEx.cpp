#include "VeskEngine/atomAnim/DrawingEx.h"

#include "VeskEngine/atomAnim/ResEx.h"
#include "VeskEngine/core/Prop.h"
#include "VeskEngine/core/System.h"

namespace gamehall {
namespace {

Pivot stretched(Pivot pivot)
{
    return {pivot.center, pivot.x * screenRatioX(), pivot.y * screenRatioY()};
}

std::unique_ptr<PropBase> makeTranslate(const PropAnims& anims)
{
    return std::make_unique<PropTranslate>(anims[0], anims[1]);
}

JumpAxis stretched(JumpAxis jump, double ratio)
{
    return {jump.start * ratio, jump.end * ratio, jump.times, jump.height * ratio};
}

std::optional<EllipseAxis> stretched(std::optional<EllipseAxis> arc, double ratio)
{
    if (arc)
        arc = {arc->center * ratio, arc->axis * ratio, arc->startAngle, arc->endAngle};
    return arc;
}

std::optional<CurveAxis> stretched(std::optional<CurveAxis> curve, double ratio)
{
    if (curve)
        curve = {curve->start * ratio, curve->end * ratio, curve->control * ratio};
    return curve;
}

template <class Samples, class... Args>
SampledAnim play(AnimTiming timing, Args... args)
{
    auto samples = std::make_unique<Samples>(args...);
    auto anim = std::make_unique<AnimIndex>(
        timing.mode, 0, samples->getLength() - 1, timing.duration, *samples, timing.delay);
    return {std::move(samples), std::move(anim)};
}

template <class Samples>
SampledAnim playJump(AnimTiming timing, JumpAxis jump)
{
    return play<Samples>(timing, timing.duration, jump.start, jump.end, std::max(jump.times, 0), jump.height);
}

template <class Samples>
SampledAnim playEllipse(AnimTiming timing, std::optional<EllipseAxis> arc)
{
    if (!arc)
        return {};
    return play<Samples>(timing, timing.duration, arc->center, arc->axis, arc->startAngle, arc->endAngle);
}

SampledAnim playCurve(AnimTiming timing, std::optional<CurveAxis> curve)
{
    if (!curve)
        return {};
    return play<ResDoubleArrayCurve>(timing, timing.duration, curve->start, curve->end, curve->control);
}

} // namespace

double screenRatioX()
{
    return static_cast<double>(System::getScreenWidth()) / System::getLayoutWidth();
}

double screenRatioY()
{
    return static_cast<double>(System::getScreenHeight()) / System::getLayoutHeight();
}

SampledAnim createAtomAnimEase(AnimTiming timing, std::string_view easeType, AnimRange range)
{
    const auto ease = EaseTypeMap(easeType);
    if (!ease || !range.start || !range.end)
        return {};
    return play<ResDoubleArrayEase>(timing, *ease, timing.duration, *range.start, *range.end);
}

PropAnims doAddAtomPropEase(
    DrawingBase& drawing, int sequence, SampledAnims channels, const MakeProp& makeProp)
{
    PropRecord record;
    PropAnims anims{};
    for (size_t i = 0; i < channels.size(); ++i) {
        if (!channels[i].anim)
            continue;
        anims[i] = record.anim.emplace_back(std::move(channels[i].anim)).get();
        record.res.push_back(std::move(channels[i].res));
    }
    record.prop = makeProp(anims);
    return drawing.doAddProp(sequence, std::move(record)) ? anims : PropAnims{};
}

PropAnims addAtomPropEase(DrawingBase& drawing, int sequence, AnimTiming timing, std::string_view easeType,
    std::initializer_list<AnimRange> ranges, const MakeProp& makeProp)
{
    SampledAnims channels;
    // The linear builder is also the one that complains of a wrong number of ranges.
    if (!EaseTypeMap(easeType) || ranges.size() == 0 || ranges.size() > channels.size())
        return drawing.addAnimProp(sequence, timing, ranges, makeProp);
    std::ranges::transform(ranges, channels.begin(),
        [&](AnimRange range) { return createAtomAnimEase(timing, easeType, range); });
    return doAddAtomPropEase(drawing, sequence, std::move(channels), makeProp);
}

PropAnims addAtomPropJump(
    DrawingBase& drawing, int sequence, AnimTiming timing, JumpAxis x, JumpAxis y, const MakeProp& makeProp)
{
    return doAddAtomPropEase(drawing, sequence,
        {playJump<ResDoubleArrayJumpX>(timing, x), playJump<ResDoubleArrayJumpY>(timing, y)}, makeProp);
}

PropAnims addAtomPropEllipse(DrawingBase& drawing, int sequence, AnimTiming timing,
    std::optional<EllipseAxis> x, std::optional<EllipseAxis> y, const MakeProp& makeProp)
{
    return doAddAtomPropEase(drawing, sequence,
        {playEllipse<ResDoubleArrayEllipseX>(timing, x), playEllipse<ResDoubleArrayEllipseY>(timing, y)},
        makeProp);
}

PropAnims addAtomPropCurve(DrawingBase& drawing, int sequence, AnimTiming timing, std::optional<CurveAxis> x,
    std::optional<CurveAxis> y, const MakeProp& makeProp)
{
    return doAddAtomPropEase(drawing, sequence, {playCurve(timing, x), playCurve(timing, y)}, makeProp);
}

AnimBase* addAtomPropTransparencyEase(DrawingBase& drawing, int sequence, AnimTiming timing,
    std::string_view easeType, double start, double end)
{
    return addAtomPropEase(drawing, sequence, timing, easeType, {{start, end}},
        [](const PropAnims& anims) { return std::make_unique<PropTransparency>(*anims[0]); })[0];
}

PropAnims addAtomPropColorEase(DrawingBase& drawing, int sequence, AnimTiming timing,
    std::string_view easeType, AnimRange r, AnimRange g, AnimRange b)
{
    return addAtomPropEase(drawing, sequence, timing, easeType, {r, g, b},
        [](const PropAnims& anims) { return std::make_unique<PropColor>(anims[0], anims[1], anims[2]); });
}

PropAnims addAtomPropScaleEase(DrawingBase& drawing, int sequence, AnimTiming timing,
    std::string_view easeType, AnimRange x, AnimRange y, Pivot pivot)
{
    // The one exception to the stretching: an eased scale takes its centre by the layout scale.
    const double scale = System::getLayoutScale();
    const Pivot pixels =
        EaseTypeMap(easeType) ? Pivot{pivot.center, pivot.x * scale, pivot.y * scale} : stretched(pivot);
    return addAtomPropEase(drawing, sequence, timing, easeType, {x, y},
        [&](const PropAnims& anims) { return std::make_unique<PropScale>(anims[0], anims[1], pixels); });
}

AnimBase* addAtomPropRotateEase(DrawingBase& drawing, int sequence, AnimTiming timing,
    std::string_view easeType, double start, double end, Pivot pivot)
{
    return addAtomPropEase(drawing, sequence, timing, easeType, {{start, end}},
        [&](const PropAnims& anims) { return std::make_unique<PropRotate>(*anims[0], stretched(pivot)); })[0];
}

PropAnims addAtomPropTranslateEase(DrawingBase& drawing, int sequence, AnimTiming timing,
    std::string_view easeType, AnimRange x, AnimRange y)
{
    return addAtomPropEase(
        drawing, sequence, timing, easeType, {x * screenRatioX(), y * screenRatioY()}, makeTranslate);
}

PropAnims addAtomPropScaleEx(
    DrawingBase& drawing, int sequence, AnimTiming timing, AnimRange x, AnimRange y, Pivot pivot)
{
    return addAtomPropScaleEase(drawing, sequence, timing, {}, x, y, pivot);
}

AnimBase* addAtomPropRotateEx(
    DrawingBase& drawing, int sequence, AnimTiming timing, double start, double end, Pivot pivot)
{
    return addAtomPropRotateEase(drawing, sequence, timing, {}, start, end, pivot);
}

PropAnims addAtomPropTranslateEx(
    DrawingBase& drawing, int sequence, AnimTiming timing, AnimRange x, AnimRange y)
{
    return addAtomPropTranslateEase(drawing, sequence, timing, {}, x, y);
}

PropAnims addAtomPropTranslateJump(
    DrawingBase& drawing, int sequence, AnimTiming timing, JumpAxis x, JumpAxis y)
{
    return addAtomPropJump(
        drawing, sequence, timing, stretched(x, screenRatioX()), stretched(y, screenRatioY()), makeTranslate);
}

PropAnims addAtomPropTranslateEllipse(DrawingBase& drawing, int sequence, AnimTiming timing,
    std::optional<EllipseAxis> x, std::optional<EllipseAxis> y)
{
    return addAtomPropEllipse(
        drawing, sequence, timing, stretched(x, screenRatioX()), stretched(y, screenRatioY()), makeTranslate);
}

PropAnims addAtomPropTranslateCurve(DrawingBase& drawing, int sequence, AnimTiming timing,
    std::optional<CurveAxis> x, std::optional<CurveAxis> y)
{
    return addAtomPropCurve(
        drawing, sequence, timing, stretched(x, screenRatioX()), stretched(y, screenRatioY()), makeTranslate);
}

bool removeAtomPropEase(DrawingBase& drawing, int sequence)
{
    return !drawing.checkAddProp(sequence) && drawing.removeProp(sequence);
}

bool removeAtomPropEaseByID(DrawingBase& drawing, PropId id)
{
    return drawing.removePropByID(id);
}

} // namespace gamehall
