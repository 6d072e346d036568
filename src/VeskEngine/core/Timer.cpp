#include "VeskEngine/core/Timer.h"

#include "VeskEngine/core/Anim.h"

namespace gamehall {

Timer::Timer() = default;
Timer::Timer(Timer&&) noexcept = default;
Timer& Timer::operator=(Timer&&) noexcept = default;
Timer::~Timer() = default;

AnimBase& Timer::start(AnimMode mode, double milliseconds)
{
    m_anim = std::make_shared<Slot>(std::make_unique<AnimInt>(mode, 0, 1, milliseconds));
    return **m_anim;
}

void Timer::once(double milliseconds, Tick callback)
{
    AnimBase& anim = start(kAnimNormal, milliseconds);
    anim.setEvent([slot = std::weak_ptr(m_anim), callback = std::move(callback)](int count) {
        slot.lock()->reset();
        callback(count);
    });
}

void Timer::repeat(double milliseconds, Tick callback)
{
    start(kAnimRepeat, milliseconds).setEvent(std::move(callback));
}

void Timer::everyFrame(Tick callback)
{
    // A period of 1 ms falls due every frame, and many of them run in one; the callers count frames.
    start(kAnimRepeat, 1).setEvent([frames = std::make_shared<int>(0), callback = std::move(callback)](int) {
        callback(++*frames);
    });
}

void Timer::stop()
{
    m_anim.reset();
}

void Timer::pause()
{
    if (isRunning())
        (*m_anim)->pause();
}

void Timer::resume()
{
    if (isRunning())
        (*m_anim)->resume();
}

bool Timer::isRunning() const
{
    return m_anim && *m_anim;
}

} // namespace gamehall
