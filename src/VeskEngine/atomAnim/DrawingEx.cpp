#include "VeskEngine/atomAnim/DrawingEx.h"

#include "VeskEngine/atomAnim/ResEx.h"
#include "VeskEngine/core/Anim.h"
#include "VeskEngine/core/Prop.h"
#include "VeskEngine/core/System.h"

namespace gamehall {
namespace {

using MakeProp = std::function<std::unique_ptr<PropBase>(const PropAnims&)>;
/// The samples of each channel; null leaves a channel alone.
using Channels = std::array<std::unique_ptr<ResSampledArray>, std::tuple_size_v<PropAnims>>;

double ratioX()
{
    return static_cast<double>(System::getScreenWidth()) / System::getLayoutWidth();
}

double ratioY()
{
    return static_cast<double>(System::getScreenHeight()) / System::getLayoutHeight();
}

Pivot stretched(Pivot pivot)
{
    return {pivot.center, pivot.x * ratioX(), pivot.y * ratioY()};
}

std::unique_ptr<PropBase> makeTranslate(const PropAnims& anims)
{
    return std::make_unique<PropTranslate>(anims[0], anims[1]);
}

PropAnims doAddAtomPropEase(
    DrawingBase& drawing, int sequence, AnimTiming timing, Channels channels, const MakeProp& makeProp)
{
    PropRecord record;
    PropAnims anims{};
    for (size_t i = 0; i < channels.size(); ++i) {
        if (!channels[i])
            continue;
        record.anim.push_back(std::make_unique<AnimIndex>(
            timing.mode, 0, channels[i]->getLength() - 1, timing.duration, *channels[i], timing.delay));
        record.res.push_back(std::move(channels[i]));
        anims[i] = record.anim.back().get();
    }
    record.prop = makeProp(anims);
    return drawing.doAddProp(sequence, std::move(record)) ? anims : PropAnims{};
}

PropAnims addAtomPropEase(DrawingBase& drawing, int sequence, AnimTiming timing, std::string_view easeType,
    std::initializer_list<AnimRange> ranges, const MakeProp& makeProp)
{
    const auto ease = EaseTypeMap(easeType);
    if (!ease)
        return drawing.addAnimProp(sequence, timing, ranges, makeProp);

    Channels channels;
    auto channel = channels.begin();
    for (const AnimRange& range : ranges) {
        if (range.start && range.end)
            *channel = std::make_unique<ResDoubleArrayEase>(*ease, timing.duration, *range.start, *range.end);
        ++channel;
    }
    return doAddAtomPropEase(drawing, sequence, timing, std::move(channels), makeProp);
}

template <class Samples>
std::unique_ptr<ResSampledArray> sampleJump(double duration, JumpAxis jump, double ratio)
{
    return std::make_unique<Samples>(
        duration, jump.start * ratio, jump.end * ratio, std::max(jump.times, 0), jump.height * ratio);
}

template <class Samples>
std::unique_ptr<ResSampledArray> sampleEllipse(double duration, std::optional<EllipseAxis> arc, double ratio)
{
    if (!arc)
        return nullptr;
    return std::make_unique<Samples>(
        duration, arc->center * ratio, arc->axis * ratio, arc->startAngle, arc->endAngle);
}

std::unique_ptr<ResSampledArray> sampleCurve(double duration, std::optional<CurveAxis> curve, double ratio)
{
    if (!curve)
        return nullptr;
    return std::make_unique<ResDoubleArrayCurve>(
        duration, curve->start * ratio, curve->end * ratio, curve->control * ratio);
}

} // namespace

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
    return addAtomPropEase(drawing, sequence, timing, easeType, {x * ratioX(), y * ratioY()}, makeTranslate);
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
    return doAddAtomPropEase(drawing, sequence, timing,
        {sampleJump<ResDoubleArrayJumpX>(timing.duration, x, ratioX()),
            sampleJump<ResDoubleArrayJumpY>(timing.duration, y, ratioY())},
        makeTranslate);
}

PropAnims addAtomPropTranslateEllipse(DrawingBase& drawing, int sequence, AnimTiming timing,
    std::optional<EllipseAxis> x, std::optional<EllipseAxis> y)
{
    return doAddAtomPropEase(drawing, sequence, timing,
        {sampleEllipse<ResDoubleArrayEllipseX>(timing.duration, x, ratioX()),
            sampleEllipse<ResDoubleArrayEllipseY>(timing.duration, y, ratioY())},
        makeTranslate);
}

PropAnims addAtomPropTranslateCurve(DrawingBase& drawing, int sequence, AnimTiming timing,
    std::optional<CurveAxis> x, std::optional<CurveAxis> y)
{
    return doAddAtomPropEase(drawing, sequence, timing,
        {sampleCurve(timing.duration, x, ratioX()), sampleCurve(timing.duration, y, ratioY())},
        makeTranslate);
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
