// The global timers. They run whatever scene is shown:
//
//     m_tick = scheduler().scheduleGlobal(handler(this, &Clock::onTick), 1000);
//     scheduler().performWithDelayGlobal(handler(this, [this, pot] { pay(pot); }), 500);
//
// A timer that is given a handler() ends with that handler's object. Any other runs until it is cancelled,
// so it must capture values only.
#pragma once

#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/Object.h"

#include <cstdint>
#include <map>
#include <memory>

namespace gamehall {

/// Names a timer so that it can be cancelled. Dropping the handle leaves the timer running.
class TimerHandle {
public:
    TimerHandle() = default;

    /// True until the timer is cancelled or, for a delayed call, until that call begins.
    explicit operator bool() const { return !m_live.expired(); }

private:
    friend class Scheduler;

    /// The timer's number, which the scheduler owns for as long as the timer lives.
    std::weak_ptr<const uint64_t> m_live;
};

/// What a timer calls, and the object with which it ends, if any.
struct TimerListener {
    template <class Function>
    requires std::is_constructible_v<Callback<void()>, Function> TimerListener(Function function)
        : call(std::move(function))
    {
    }
    template <class T, class Function>
    TimerListener(detail::Handler<T, Function> bound)
        : hasTarget(true)
        , target(bound.object)
        , call(std::move(bound))
    {
    }

    bool hasTarget = false;
    Ref<Object> target;
    Callback<void()> call;
};

class Scheduler : public Object {
public:
    Scheduler();
    ~Scheduler() override;

    /// Calls every `interval` milliseconds, at most once a frame.
    TimerHandle scheduleGlobal(TimerListener listener, double interval);
    /// Calls on every frame.
    TimerHandle scheduleUpdateGlobal(TimerListener listener);
    /// Calls once, after `time` milliseconds.
    TimerHandle performWithDelayGlobal(TimerListener listener, double time);
    /// A handle that is empty or whose timer has ended is ignored. A timer may cancel itself.
    void unscheduleGlobal(const TimerHandle& handle);
    /// Cancels every timer whose handler() is tied to `target`.
    void unscheduleAllByTarget(const Object* target);

    size_t timerCount() const { return m_timers.size(); }

protected:
    void dtor() override;

private:
    struct Timer;

    TimerHandle start(TimerListener listener, double interval, bool once);

    std::map<uint64_t, std::unique_ptr<Timer>> m_timers;
    uint64_t m_lastTimer = 0;
};

/// The one scheduler, made on first use.
Scheduler& scheduler();

} // namespace gamehall
