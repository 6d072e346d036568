#include "VeskEngine/ui/Scroller.h"

#include "VeskEngine/ui/Touch.h"
#include "VeskEngine/ui/WidgetDefaults.h"
#include "platform/Platform.h"

namespace gamehall {
namespace {

/// A drag flings only when it took longer than this and its last move was longer than that.
constexpr double kShortestFlingSeconds = 0.001;
constexpr double kShortestFlingStep = 8;

double nowSeconds()
{
    return std::chrono::duration<double>(platform::current().clock().elapsed()).count();
}

} // namespace

double Scroller::Range::clip(double offset) const
{
    return std::max(min, std::min(offset, max));
}

void Scroller::Motion::aim(double from, double to, int frameCount)
{
    framesLeft = std::max(frameCount, 1);
    target = to;
    speed = 2 * (to - from) / framesLeft;
    acceleration = -speed / framesLeft;
}

bool Scroller::Motion::step(double& offset)
{
    offset += speed;
    const double lastSpeed = std::exchange(speed, speed + acceleration);
    return --framesLeft > 0 && speed * lastSpeed > 0;
}

Scroller::Scroller(ScrollDirection direction, double frameLength, double viewLength, double unitLength)
    : m_direction(direction)
    , m_frameLength(frameLength)
    , m_viewLength(viewLength)
    , m_unitLength(unitLength)
{
    setFlippingFrames();
    setFlippingSpeedFactor();
    setFlippingOverFactor();
    setReboundFrames();
    setUnitTurningFactor();
}

void Scroller::dtor()
{
    stop();
    m_callback = {};
    Object::dtor();
}

void Scroller::setReboundMargin(double forward, double backward)
{
    m_forwardMargin = forward;
    m_backwardMargin = backward;
}

void Scroller::onEventTouch(const TouchEvent& touch)
{
    const double position = m_direction == kVertical ? touch.y : touch.x;
    if (touch.action == kFingerDown) {
        stop();
        m_drag = Drag{.startSeconds = nowSeconds(), .startPosition = position, .lastPosition = position};
        m_marginRebounding = false;
        return;
    }
    if (!m_drag)
        return;

    const double previous = m_offset;
    m_offset = allowedRange().clip(m_offset + position - std::exchange(m_drag->lastPosition, position));
    const double step = m_offset - previous;
    const Drag drag = *m_drag;
    m_drag->lastStep = step;
    if (isRelease(touch))
        m_drag.reset();

    report(m_status == kScrollerStatusStop ? kScrollerStatusStart : kScrollerStatusMoving, step);
    if (isRelease(touch) && !isDestroyed())
        release(drag, step);
}

void Scroller::release(const Drag& drag, double step)
{
    const double fling = flingTarget(drag, step);
    const double resting = chooseRestingOffset(drag.lastPosition - drag.startPosition);
    if (std::abs(fling - m_offset) > 1 && std::abs(resting - m_offset) < 1)
        startFling(fling);
    else if (resting != m_offset && rebounds())
        startRebound(resting);
    else
        report(kScrollerStatusStop, resting - m_offset);
}

/// Where the drag's fling would end; the offset itself when the drag is not one to fling.
double Scroller::flingTarget(const Drag& drag, double step) const
{
    const double seconds = nowSeconds() - drag.startSeconds;
    const double distance = drag.lastPosition - drag.startPosition;
    const bool turnedBack = drag.lastStep * step < 0 || distance * step < 0;
    if (m_flippingFrames < 1 || !flippingRange().contains(m_offset) || seconds <= kShortestFlingSeconds
        || std::abs(drag.lastStep) <= kShortestFlingStep || turnedBack)
        return m_offset;

    const double length = distance / seconds * m_flippingSpeedFactor * m_flippingFrames / 2;
    double target = allowedRange().clip(m_offset + length);
    if (flippingRange().contains(m_offset + length))
        target = snap(target, target - m_offset);
    return length * (target - m_offset) > 0 ? target : m_offset;
}

void Scroller::setOffset(double offset)
{
    const double previous = std::exchange(m_offset, offset);
    report(kScrollerStatusStart, offset - previous);
    report(kScrollerStatusStop, 0);
}

void Scroller::stopMarginRebounding()
{
    // A drag or a fling settles when it ends; a rebound beside it would fight it for the offset.
    if (m_drag || m_fling.tick.isRunning())
        return;
    const double resting = chooseRestingOffset(m_offset, true);
    if (resting != m_offset && rebounds())
        startRebound(resting);
}

void Scroller::stop()
{
    m_fling.tick.stop();
    m_rebound.tick.stop();
}

Scroller::Range Scroller::regularRange() const
{
    return {std::min(m_frameLength - m_viewLength, 0.0), 0};
}

Scroller::Range Scroller::flippingRange() const
{
    const double over = m_frameLength * m_flippingOverFactor;
    return {regularRange().min - over, regularRange().max + over};
}

/// The unit edge on which an offset that is moving in that direction comes to rest.
double Scroller::snap(double offset, double direction) const
{
    if (m_unitLength <= 0)
        return offset;
    const double remainder = std::fmod(std::abs(offset), m_unitLength);
    const double threshold = m_unitLength * (direction < 0 ? m_unitTurningFactor : 1 - m_unitTurningFactor);
    const double units = std::round((std::abs(offset) - remainder) / m_unitLength) + (remainder >= threshold);
    return (offset > 0 ? units : -units) * m_unitLength;
}

/// Where the offset has to go to be at rest. Notes whether the way there is a margin rebound.
double Scroller::chooseRestingOffset(double direction, bool ignoreMargins)
{
    const Range regular = regularRange();
    if (!rebounds() || regular.contains(m_offset))
        return snap(m_offset, direction);

    const Range margin{regular.min - m_forwardMargin, regular.max + m_backwardMargin};
    m_marginRebounding =
        !ignoreMargins && (margin.clip(m_offset) - m_offset) * (regular.clip(m_offset) - m_offset) > 0;
    return (m_marginRebounding ? margin : regular).clip(m_offset);
}

void Scroller::startFling(double target)
{
    m_fling.aim(m_offset, target, m_flippingFrames);
    m_fling.tick.everyFrame(handler(this, &Scroller::onFlingFrame));
}

void Scroller::startRebound(double target)
{
    m_rebound.aim(m_offset, target, m_reboundFrames);
    m_rebound.tick.everyFrame(handler(this, &Scroller::onReboundFrame));
}

void Scroller::onFlingFrame()
{
    const double previous = m_offset;
    if (m_fling.step(m_offset)) {
        report(kScrollerStatusMoving, m_offset - previous);
        return;
    }
    m_fling.tick.stop();
    m_offset = m_fling.target;
    const double resting = chooseRestingOffset(m_offset - previous);
    if (resting != m_offset)
        startRebound(resting);
    report(resting != m_offset ? kScrollerStatusMoving : kScrollerStatusStop, m_offset - previous);
}

void Scroller::onReboundFrame()
{
    const double previous = m_offset;
    const bool moving =
        m_rebound.step(m_offset) && (m_offset - m_rebound.target) * (previous - m_rebound.target) > 0;
    if (!moving) {
        m_rebound.tick.stop();
        m_offset = m_rebound.target;
    }
    report(moving ? kScrollerStatusMoving : kScrollerStatusStop, m_offset - previous);
}

void Scroller::report(ScrollerStatus status, double change)
{
    m_status = status;
    m_callback(ScrollReport{status, change, m_offset, m_marginRebounding});
}

void Scroller::setFlippingFrames(std::optional<int> frames)
{
    m_flippingFrames = frames.value_or(widgetDefaults().flippingFrames.get());
}

void Scroller::setFlippingSpeedFactor(std::optional<double> factor)
{
    m_flippingSpeedFactor = factor.value_or(widgetDefaults().flippingSpeedFactor.get());
}

void Scroller::setFlippingOverFactor(std::optional<double> factor)
{
    m_flippingOverFactor = factor.value_or(widgetDefaults().flippingOverFactor.get());
}

void Scroller::setReboundFrames(std::optional<int> frames)
{
    m_reboundFrames = frames.value_or(widgetDefaults().reboundFrames.get());
}

void Scroller::setUnitTurningFactor(std::optional<double> factor)
{
    m_unitTurningFactor = factor.value_or(widgetDefaults().unitTurningFactor.get());
}

void Scroller::setDefaultFlippingFrames(std::optional<int> frames)
{
    widgetDefaults().flippingFrames.set(frames);
}

void Scroller::setDefaultFlippingSpeedFactor(std::optional<double> factor)
{
    widgetDefaults().flippingSpeedFactor.set(factor);
}

void Scroller::setDefaultFlippingOverFactor(std::optional<double> factor)
{
    widgetDefaults().flippingOverFactor.set(factor);
}

void Scroller::setDefaultReboundFrames(std::optional<int> frames)
{
    widgetDefaults().reboundFrames.set(frames);
}

void Scroller::setDefaultUnitTurningFactor(std::optional<double> factor)
{
    widgetDefaults().unitTurningFactor.set(factor);
}

} // namespace gamehall
