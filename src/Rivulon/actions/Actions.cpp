#include "Rivulon/actions/Actions.h"

#include "VeskEngine/atomAnim/DrawingEx.h"

#include <cmath>

namespace gamehall {
namespace {

template <class Options>
AnimTiming timingOf(const Options& options)
{
    return {.mode = options.animType, .duration = options.time, .delay = options.delay};
}

double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

ActionPtr createFade(double from, double to, FadeOptions options)
{
    return FadeTo::create({.srcAlpha = from,
        .dstAlpha = to,
        .time = options.time,
        .delay = options.delay,
        .animType = options.animType,
        .autoRemove = options.autoRemove,
        .onComplete = std::move(options.onComplete)});
}

} // namespace

ActionPtr MoveBy::create(Options options)
{
    return std::make_shared<MoveBy>(std::move(options));
}

MoveBy::MoveBy(Options options)
    : ActionObject(options.autoRemove, options.onComplete)
    , m_options(std::move(options))
{
}

Point MoveBy::offsetFor(const DrawingBase&) const
{
    return {m_options.x, m_options.y};
}

ActionObject::Attached MoveBy::attach(DrawingBase& target)
{
    const Point offset = offsetFor(target);
    const AnimRange x{m_options.fromX, offset.x};
    const AnimRange y{m_options.fromY, offset.y};
    const PropAnims anims = m_options.easeType.empty()
        ? target.addPropTranslate(propID(), timingOf(m_options), x, y)
        : addAtomPropTranslateEase(target, propID(), timingOf(m_options), m_options.easeType, x, y);
    return {anims[0], [&target, end = target.getPos() + offset] { target.setPos(end); }};
}

ActionPtr MoveTo::create(Options options)
{
    return std::make_shared<MoveTo>(std::move(options));
}

MoveTo::MoveTo(Options options)
    : MoveBy({.fromX = options.fromX,
        .fromY = options.fromY,
        .time = options.time,
        .delay = options.delay,
        .animType = options.animType,
        .easeType = std::move(options.easeType),
        .autoRemove = options.autoRemove,
        .onComplete = std::move(options.onComplete)})
    , m_x(options.x)
    , m_y(options.y)
{
}

Point MoveTo::offsetFor(const DrawingBase& target) const
{
    const Point start = target.getPos();
    return Point{m_x.value_or(start.x), m_y.value_or(start.y)} - start;
}

ActionPtr ScaleTo::create(Options options)
{
    return std::make_shared<ScaleTo>(std::move(options));
}

ScaleTo::ScaleTo(Options options)
    : ActionObject(options.autoRemove, options.onComplete)
    , m_options(std::move(options))
{
}

ActionObject::Attached ScaleTo::attach(DrawingBase& target)
{
    const Pivot pivot{m_options.scaleType, m_options.scalePosX, m_options.scalePosY};
    const AnimRange x{m_options.fromX, m_options.scaleX};
    const AnimRange y{m_options.fromY, m_options.scaleY};
    const PropAnims anims = m_options.easeType.empty()
        ? target.addPropScale(propID(), timingOf(m_options), x, y, pivot)
        : addAtomPropScaleEase(target, propID(), timingOf(m_options), m_options.easeType, x, y, pivot);
    return {anims[0]};
}

ActionPtr RotateTo::create(Options options)
{
    return std::make_shared<RotateTo>(std::move(options));
}

RotateTo::RotateTo(Options options)
    : ActionObject(options.autoRemove, options.onComplete)
    , m_options(std::move(options))
{
}

ActionObject::Attached RotateTo::attach(DrawingBase& target)
{
    const Pivot pivot{m_options.rotateType, roundHalfUp(m_options.rotateX), roundHalfUp(m_options.rotateY)};
    const double from = roundHalfUp(m_options.fromRotate);
    const double to = roundHalfUp(m_options.rotate);
    return {m_options.easeType.empty() ? target.addPropRotate(propID(), timingOf(m_options), from, to, pivot)
                                       : addAtomPropRotateEase(target, propID(), timingOf(m_options),
                                           m_options.easeType, from, to, pivot)};
}

ActionPtr FadeTo::create(Options options)
{
    return std::make_shared<FadeTo>(std::move(options));
}

FadeTo::FadeTo(Options options)
    : ActionObject(options.autoRemove, options.onComplete)
    , m_options(std::move(options))
{
}

ActionObject::Attached FadeTo::attach(DrawingBase& target)
{
    return {target.addPropTransparency(propID(), timingOf(m_options), m_options.srcAlpha, m_options.dstAlpha),
        [&target, end = m_options.dstAlpha] { target.setTransparency(end); }};
}

ActionPtr FadeIn::create(FadeOptions options)
{
    return createFade(0, 1, std::move(options));
}

ActionPtr FadeOut::create(FadeOptions options)
{
    options.autoRemove = false;
    return createFade(1, 0, std::move(options));
}

} // namespace gamehall
