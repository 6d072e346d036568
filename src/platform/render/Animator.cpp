#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace gamehall::platform {
namespace {

// Six frames of 1000/60 ms must count as 100 ms however the sum was rounded.
constexpr double kTolerance = 1e-6;

} // namespace

AnimatedValue::AnimatedValue(Motion motion)
    : m_motion(std::move(motion))
    , m_elapsed(m_motion.delay > 0 ? -m_motion.delay : 0)
{
}

double AnimatedValue::periodsRun() const
{
    if (m_elapsed < -kTolerance)
        return 0;
    return m_motion.duration > 0 ? std::floor((m_elapsed + kTolerance) / m_motion.duration) : m_count + 1;
}

double AnimatedValue::progress() const
{
    if (m_elapsed < -kTolerance)
        return 0;
    const double periods = periodsRun();
    if (!(m_motion.duration > 0) || (m_motion.mode == kAnimNormal && periods >= 1))
        return 1;
    const double share = std::max(m_elapsed / m_motion.duration - periods, 0.0);
    const bool backwards = m_motion.mode == kAnimLoop && std::fmod(periods, 2) == 1;
    return backwards ? 1 - share : share;
}

std::optional<double> AnimatedValue::current() const
{
    if (!m_motion.wholeNumbers)
        return std::lerp(m_motion.start, m_motion.end, progress());
    const double way = (m_motion.end - m_motion.start) * progress();
    const double number = m_motion.start + std::trunc(way + std::copysign(kTolerance, way));
    if (!m_motion.table)
        return number;
    const std::vector<double>& table = *m_motion.table;
    if (table.empty())
        return std::nullopt;
    return table[static_cast<size_t>(std::clamp(number, 0.0, static_cast<double>(table.size() - 1)))];
}

void AnimatedValue::stop()
{
    m_stopped = true;
    m_event = nullptr;
}

bool AnimatedValue::isDue() const
{
    return !m_stopped && !m_paused && periodsRun() > m_periodsReported;
}

double AnimatedValue::overdue() const
{
    return m_motion.duration > 0 ? m_elapsed - (m_periodsReported + 1) * m_motion.duration : m_elapsed;
}

void AnimatedValue::raiseEvent()
{
    m_periodsReported = periodsRun();
    m_stopped = m_motion.mode == kAnimNormal;
    // Countdowns read their time from it, so it counts the periods that one long frame ran together too.
    m_count = m_stopped
        ? 1
        : static_cast<int>(std::min<double>(m_periodsReported, std::numeric_limits<int>::max()));
    if (const auto event = m_event)
        event(m_count);
}

Animator::Animator(std::function<void()> onWatchedMoved)
    : m_onWatchedMoved(std::move(onWatchedMoved))
{
}

std::shared_ptr<AnimatedValue> Animator::start(Motion motion)
{
    return m_running.emplace_back(std::make_shared<AnimatedValue>(std::move(motion)));
}

void Animator::advance(double milliseconds)
{
    std::erase_if(m_running, [](const auto& value) { return value->m_stopped; });

    std::vector<std::shared_ptr<AnimatedValue>> due;
    for (const auto& value : m_running) {
        if (value->m_paused)
            continue;
        value->m_elapsed += milliseconds;
        if (value->m_elapsed >= -kTolerance && std::exchange(value->m_watched, false))
            m_onWatchedMoved();
        if (value->isDue())
            due.push_back(value);
    }

    const auto lateness = [](const auto& value) { return std::round(value->overdue() / kTolerance); };
    std::ranges::stable_sort(due, std::greater{}, lateness);
    for (const auto& value : due) {
        // An earlier event may have ended or paused it.
        if (value->isDue())
            value->raiseEvent();
    }
}

double Animator::quietTime() const
{
    double quiet = std::numeric_limits<double>::infinity();
    for (const auto& value : m_running) {
        if (!value->m_stopped && !value->m_paused)
            quiet = std::min(quiet, value->m_watched ? -value->m_elapsed : -value->overdue());
    }
    return std::max(quiet, 0.0);
}

} // namespace gamehall::platform
