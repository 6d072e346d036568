#include "VeskEngine/atomAnim/AtomAnimKinds.h"

#include "VeskEngine/atomAnim/DrawingEx.h"
#include "VeskEngine/core/Anim.h"
#include "VeskEngine/core/DrawingImage.h"
#include "VeskEngine/core/Prop.h"

#include <algorithm>

namespace gamehall {
namespace {

using Value = ClipValues::Value;
using V = ClipValues;

constexpr std::string_view kTypePrefix = "AtomAnim";
constexpr double kFullChannel = 255;

constexpr ClipField kRange[] = {
    {"StartValue", "startValue", &V::startValue}, {"StopValue", "endValue", &V::endValue}};
constexpr ClipField kRangeXY[] = {{"StartValueX", "startValueX", &V::startValueX},
    {"StopValueX", "endValueX", &V::endValueX}, {"StartValueY", "startValueY", &V::startValueY},
    {"StopValueY", "endValueY", &V::endValueY}};
constexpr ClipField kRangeRgb[] = {{"StartValueRed", "startValueRed", &V::startValueRed},
    {"StopValueRed", "endValueRed", &V::endValueRed},
    {"StartValueGreen", "startValueGreen", &V::startValueGreen},
    {"StopValueGreen", "endValueGreen", &V::endValueGreen},
    {"StartValueBlue", "startValueBlue", &V::startValueBlue},
    {"StopValueBlue", "endValueBlue", &V::endValueBlue}};
constexpr ClipField kPivot[] = {{"CenterType", "centerType", &V::centerType},
    {"CenterX", "centerX", &V::centerX}, {"CenterY", "centerY", &V::centerY}};
constexpr ClipField kControl[] = {{"ControlValue", "controlValue", &V::controlValue}};
constexpr ClipField kControlXY[] = {{"ControlValueX", "controlValueX", &V::controlValueX},
    {"ControlValueY", "controlValueY", &V::controlValueY}};
constexpr ClipField kAxis[] = {{"Center", "center", &V::center}, {"Axis", "axis", &V::axis}};
constexpr ClipField kAxisXY[] = {{"CenterX", "centerX", &V::centerX}, {"CenterY", "centerY", &V::centerY},
    {"AxisX", "axisX", &V::axisX}, {"AxisY", "axisY", &V::axisY}};
constexpr ClipField kArc[] = {
    {"StartAngle", "startAngle", &V::startAngle}, {"StopAngle", "endAngle", &V::endAngle}};
constexpr ClipField kHops[] = {{"TimesX", "timesX", &V::timesX}, {"TimesY", "timesY", &V::timesY},
    {"JumpX", "jumpX", &V::jumpX}, {"JumpY", "jumpY", &V::jumpY}};
constexpr ClipField kFrames[] = {{"Num", "num", &V::num}};
constexpr ClipField kFrame[] = {{"Iterator", "iterator", &V::iterator}};
constexpr ClipField kTransparency[] = {{"Transparency", "transparency", &V::transparency}};
constexpr ClipField kTint[] = {
    {"ColorR", "colorR", &V::colorR}, {"ColorG", "colorG", &V::colorG}, {"ColorB", "colorB", &V::colorB}};
constexpr ClipField kAngle[] = {{"AngleValue", "angleValue", &V::angleValue}};
constexpr ClipField kFactors[] = {{"ValueX", "valueX", &V::valueX}, {"ValueY", "valueY", &V::valueY}};
constexpr ClipField kOffset[] = {{"TranX", "tranX", &V::tranX}, {"TranY", "tranY", &V::tranY}};
constexpr ClipField kPosition[] = {{"PosX", "posX", &V::posX}, {"PosY", "posY", &V::posY}};

/// The axes of a kind that comes in three forms, such as Scale, ScaleX and ScaleY.
enum Axes { kBoth, kX, kY };
/// The same for colours.
enum Channels { kRed, kGreen, kBlue, kRgb };

std::optional<int> whole(Value value)
{
    constexpr double kLimit = 1e9;
    return value ? std::optional(static_cast<int>(std::clamp(*value, -kLimit, kLimit))) : std::nullopt;
}

AnimRange rangeOr(double absent, Value start, Value end)
{
    return {start.value_or(absent), end.value_or(absent)};
}

Pivot pivotOf(const ClipSetup& clip, Axes axes = kBoth)
{
    return {static_cast<CenterMode>(whole(clip.centerType).value_or(kNotCenter)),
        axes == kY ? 0 : clip.centerX.value_or(0), axes == kX ? 0 : clip.centerY.value_or(0)};
}

/// Lets `attach` animate both axes, or one of them with `single`.
template <class Axis, class Attach>
PropAnims along(Axes axes, const Axis& x, const Axis& y, const Axis& single, Attach attach)
{
    if (axes == kBoth)
        return attach(x, y);
    return axes == kX ? attach(single, Axis{}) : PropAnims{attach(Axis{}, single)[1]};
}

PropAnims alpha(DrawingBase& node, const ClipSetup& clip)
{
    return {addAtomPropTransparencyEase(node, clip.sequence, clip.timing(), clip.easeType,
        clip.startValue.value_or(1), clip.endValue.value_or(1))};
}

template <Channels channels>
PropAnims color(DrawingBase& node, const ClipSetup& clip)
{
    std::array<AnimRange, 3> rgb{};
    if constexpr (channels == kRgb) {
        rgb = {rangeOr(kFullChannel, clip.startValueRed, clip.endValueRed),
            rangeOr(kFullChannel, clip.startValueGreen, clip.endValueGreen),
            rangeOr(kFullChannel, clip.startValueBlue, clip.endValueBlue)};
    } else {
        rgb[channels] = rangeOr(kFullChannel, clip.startValue, clip.endValue);
    }
    constexpr double kToFactor = 1 / kFullChannel;
    const PropAnims anims = addAtomPropColorEase(node, clip.sequence, clip.timing(), clip.easeType,
        rgb[kRed] * kToFactor, rgb[kGreen] * kToFactor, rgb[kBlue] * kToFactor);
    return channels == kRgb ? anims : PropAnims{anims[channels]};
}

template <Axes axes>
PropAnims translate(DrawingBase& node, const ClipSetup& clip)
{
    return along<AnimRange>(axes, rangeOr(0, clip.startValueX, clip.endValueX),
        rangeOr(0, clip.startValueY, clip.endValueY), {clip.startValue, clip.endValue}, [&](auto x, auto y) {
            return addAtomPropTranslateEase(node, clip.sequence, clip.timing(), clip.easeType, x, y);
        });
}

template <Axes axes>
PropAnims scale(DrawingBase& node, const ClipSetup& clip)
{
    return along<AnimRange>(axes, {clip.startValueX, clip.endValueX}, {clip.startValueY, clip.endValueY},
        {clip.startValue, clip.endValue}, [&](auto x, auto y) {
            return addAtomPropScaleEase(
                node, clip.sequence, clip.timing(), clip.easeType, x, y, pivotOf(clip, axes));
        });
}

template <Axes axes>
PropAnims bezier(DrawingBase& node, const ClipSetup& clip)
{
    const auto curve = [](Value start, Value end, Value control) {
        return std::optional(CurveAxis{start.value_or(0), end.value_or(0), control.value_or(0)});
    };
    return along(axes, curve(clip.startValueX, clip.endValueX, clip.controlValueX),
        curve(clip.startValueY, clip.endValueY, clip.controlValueY),
        curve(clip.startValue, clip.endValue, clip.controlValue),
        [&](auto x, auto y) { return addAtomPropTranslateCurve(node, clip.sequence, clip.timing(), x, y); });
}

template <Axes axes>
PropAnims ellipse(DrawingBase& node, const ClipSetup& clip)
{
    const auto arc = [&](Value center, Value axis) {
        return std::optional(EllipseAxis{
            center.value_or(0), axis.value_or(0), clip.startAngle.value_or(0), clip.endAngle.value_or(0)});
    };
    return along(axes, arc(clip.centerX, clip.axisX), arc(clip.centerY, clip.axisY),
        arc(clip.center, clip.axis), [&](auto x, auto y) {
            return addAtomPropTranslateEllipse(node, clip.sequence, clip.timing(), x, y);
        });
}

PropAnims jump(DrawingBase& node, const ClipSetup& clip)
{
    const auto hops = [](Value start, Value end, Value times, Value height) {
        return JumpAxis{start.value_or(0), end.value_or(0), whole(times).value_or(0), height.value_or(0)};
    };
    return addAtomPropTranslateJump(node, clip.sequence, clip.timing(),
        hops(clip.startValueX, clip.endValueX, clip.timesX, clip.jumpX),
        hops(clip.startValueY, clip.endValueY, clip.timesY, clip.jumpY));
}

PropAnims rotate(DrawingBase& node, const ClipSetup& clip)
{
    if (!clip.startValue || !clip.endValue)
        return {};
    return {addAtomPropRotateEase(
        node, clip.sequence, clip.timing(), clip.easeType, *clip.startValue, *clip.endValue, pivotOf(clip))};
}

void showFrame(DrawingBase& node, std::optional<int> index)
{
    if (auto* image = typeOf<DrawingImage>(&node); image && index)
        image->setImageIndex(*index);
}

PropAnims frame(DrawingBase& node, const ClipSetup& clip)
{
    if (!clip.num)
        return {};
    showFrame(node, 0);
    PropRecord record;
    const int last = std::max(*whole(clip.num) - 1, 0);
    AnimBase* index =
        record.anim.emplace_back(std::make_unique<AnimInt>(clip.animType, 0, last, clip.duration)).get();
    record.prop = std::make_unique<PropImageIndex>(*index);
    return {node.doAddProp(clip.sequence, std::move(record)) ? index : nullptr};
}

void frameSolid(DrawingBase& node, const ClipSetup& clip)
{
    showFrame(node, whole(clip.iterator));
}

void alphaSolid(DrawingBase& node, const ClipSetup& clip)
{
    node.setTransparency(clip.transparency.value_or(node.getTransparency()));
}

void colorSolid(DrawingBase& node, const ClipSetup& clip)
{
    node.setColor(whole(clip.colorR), whole(clip.colorG), whole(clip.colorB));
}

void posSolid(DrawingBase& node, const ClipSetup& clip)
{
    node.setPos(clip.posX, clip.posY);
}

void translateSolid(DrawingBase& node, const ClipSetup& clip)
{
    node.addPropTranslateSolid(clip.sequence, clip.tranX.value_or(0), clip.tranY.value_or(0));
}

void rotateSolid(DrawingBase& node, const ClipSetup& clip)
{
    node.addPropRotateSolid(clip.sequence, clip.angleValue.value_or(0), pivotOf(clip));
}

void scaleSolid(DrawingBase& node, const ClipSetup& clip)
{
    node.addPropScaleSolid(clip.sequence, clip.valueX.value_or(1), clip.valueY.value_or(1), pivotOf(clip));
}

template <void (*set)(DrawingBase&, const ClipSetup&)>
PropAnims once(DrawingBase& node, const ClipSetup& clip)
{
    set(node, clip);
    return {};
}

using enum ClipFamily;

constexpr AtomAnimKind kKinds[] = {
    {"Alpha", Timed, {kRange}, alpha},
    {"Color", Timed, {kRangeRgb}, color<kRgb>},
    {"Red", Timed, {kRange}, color<kRed>},
    {"Green", Timed, {kRange}, color<kGreen>},
    {"Blue", Timed, {kRange}, color<kBlue>},
    {"Translate", Timed, {kRangeXY}, translate<kBoth>},
    {"TranslateX", Timed, {kRange}, translate<kX>},
    {"TranslateY", Timed, {kRange}, translate<kY>},
    {"Scale", Timed, {kRangeXY, kPivot}, scale<kBoth>},
    {"ScaleX", Timed, {kRange, kPivot}, scale<kX>},
    {"ScaleY", Timed, {kRange, kPivot}, scale<kY>},
    {"Bezier", Timed, {kRangeXY, kControlXY}, bezier<kBoth>},
    {"BezierX", Timed, {kRange, kControl}, bezier<kX>},
    {"BezierY", Timed, {kRange, kControl}, bezier<kY>},
    {"Ellipse", Timed, {kAxisXY, kArc}, ellipse<kBoth>},
    {"EllipseX", Timed, {kAxis, kArc}, ellipse<kX>},
    {"EllipseY", Timed, {kAxis, kArc}, ellipse<kY>},
    {"Jump", Timed, {kRangeXY, kHops}, jump},
    {"Rotate", Timed, {kRange, kPivot}, rotate},
    {"Frame", Timed, {kFrames}, frame},
    {"FrameSolid", Solid, {kFrame}, once<frameSolid>},
    {"AlphaSolid", Solid, {kTransparency}, once<alphaSolid>},
    {"ColorSolid", Solid, {kTint}, once<colorSolid>},
    {"PosSolid", Solid, {kPosition}, once<posSolid>},
    {"TranslateSolid", IncSolid, {kOffset}, once<translateSolid>},
    {"RotateSolid", IncSolid, {kAngle, kPivot}, once<rotateSolid>},
    {"ScaleSolid", IncSolid, {kFactors, kPivot}, once<scaleSolid>},
};

} // namespace

const AtomAnimKind* AtomAnimKind::findByTag(std::string_view tag)
{
    const auto* kind = std::ranges::find(kKinds, tag, &AtomAnimKind::tag);
    return kind == std::end(kKinds) ? nullptr : kind;
}

const AtomAnimKind* AtomAnimKind::findByType(std::string_view type)
{
    return type.starts_with(kTypePrefix) ? findByTag(type.substr(kTypePrefix.size())) : nullptr;
}

std::string AtomAnimKind::type() const
{
    return std::string(kTypePrefix).append(tag);
}

std::vector<ClipField> AtomAnimKind::fields() const
{
    std::vector<ClipField> all;
    for (const std::span<const ClipField> group : fieldGroups)
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

} // namespace gamehall
