#include "Rivulon/scheduler.h"

#include "VeskEngine/core/Anim.h"
#include "VeskEngine/core/Runtime.h"

namespace gamehall {
namespace {

constinit Global<Scheduler> g_Scheduler;

} // namespace

struct Scheduler::Timer {
    Timer(uint64_t number, const Object* owner, double interval)
        : id(std::make_shared<const uint64_t>(number))
        , target(owner)
        , anim(kAnimLoop, 0, 1, interval)
    {
    }

    std::shared_ptr<const uint64_t> id;
    const Object* target;
    AnimInt anim;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

TimerHandle Scheduler::scheduleGlobal(TimerListener listener, double interval)
{
    return start(std::move(listener), interval, false);
}

TimerHandle Scheduler::scheduleUpdateGlobal(TimerListener listener)
{
    return scheduleGlobal(std::move(listener), 0);
}

TimerHandle Scheduler::performWithDelayGlobal(TimerListener listener, double time)
{
    return start(std::move(listener), time, true);
}

TimerHandle Scheduler::start(TimerListener listener, double interval, bool once)
{
    Object* target = listener.target;
    if (listener.hasTarget && (!target || target->isDestroyed()))
        return {};
    if (target)
        target->whenDestroyed(*this, [this, target] { unscheduleAllByTarget(target); });

    const uint64_t id = ++m_lastTimer;
    Timer& timer = *m_timers.emplace(id, std::make_unique<Timer>(id, target, interval)).first->second;
    timer.anim.setEvent([this, id, once, call = std::move(listener.call)] {
        if (once)
            m_timers.erase(id);
        call();
    });
    TimerHandle handle;
    handle.m_live = timer.id;
    return handle;
}

void Scheduler::unscheduleGlobal(const TimerHandle& handle)
{
    if (const auto id = handle.m_live.lock())
        m_timers.erase(*id);
}

void Scheduler::unscheduleAllByTarget(const Object* target)
{
    if (target)
        std::erase_if(m_timers, [target](const auto& timer) { return timer.second->target == target; });
}

void Scheduler::dtor()
{
    m_timers.clear();
    Object::dtor();
}

Scheduler& scheduler()
{
    return makeGlobal(g_Scheduler);
}

} // namespace gamehall
