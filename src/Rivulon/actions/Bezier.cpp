#include "Rivulon/actions/Bezier.h"

#include "VeskEngine/core/DrawingBase.h"

#include <cmath>

namespace gamehall {
namespace {

/// De Casteljau's construction, which serves any number of points.
Point pointOnCurve(std::vector<Point> points, double t)
{
    for (size_t count = points.size(); count > 1; --count) {
        for (size_t i = 0; i + 1 < count; ++i)
            points[i] = points[i] * (1 - t) + points[i + 1] * t;
    }
    return points.front();
}

} // namespace

ActionPtr Bezier::create(Options options)
{
    return std::make_shared<Bezier>(std::move(options));
}

Bezier::Bezier(Options options)
    : m_options(std::move(options))
{
}

void Bezier::startWithTarget(DrawingBase& target)
{
    if (const double delay = std::round(m_options.delay); delay > 0)
        m_timer.once(delay, [this, &target] { begin(target); });
    else
        begin(target);
}

void Bezier::stopWithTarget(DrawingBase&)
{
    m_timer.stop();
}

void Bezier::begin(DrawingBase& target)
{
    m_step = 1;
    m_repeatsDone = 0;
    m_timer.repeat(std::round(m_options.time), [this, &target] { step(target); });
}

void Bezier::step(DrawingBase& target)
{
    if (m_step > m_options.len || m_options.plist.empty()) {
        m_timer.stop();
        // May end the node, and this action with it.
        m_options.onComplete();
        return;
    }
    target.setPos(pointOnCurve(m_options.plist, static_cast<double>(m_step) / m_options.len));
    if (++m_step == m_options.len && startsAnotherPass())
        m_step = 1;
}

bool Bezier::startsAnotherPass()
{
    if (m_options.animType != kAnimRepeat)
        return m_options.animType == kAnimLoop;
    return m_options.repeatCount < 0 || m_repeatsDone++ < m_options.repeatCount;
}

} // namespace gamehall
