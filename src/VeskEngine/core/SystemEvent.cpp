#include "VeskEngine/core/SystemEvent.h"

#include "VeskEngine/core/Dict.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/core/Runtime.h"

namespace gamehall {
namespace {

constexpr int kNoTimer = -1;

constinit Global<SystemEventHooks> s_hooks;

template <class... Args>
void handOn(const Callback<void(Args...)>& hook, const EventId<Args...>& event, Args... args)
{
    if (hook)
        hook(args...);
    else
        events().dispatch(event, args...);
}

} // namespace

SystemEventHooks& systemEventHooks()
{
    return makeGlobal(s_hooks);
}

void event_touch_raw(FingerAction action, double x, double y, int drawingId)
{
    handOn(systemEventHooks().onRawTouch, Event::RawTouch, action, x, y, drawingId);
}

void event_call()
{
    handOn(systemEventHooks().onEventCall, Event::Call);
}

void event_backpressed()
{
    handOn(systemEventHooks().onBackPressed, Event::Back);
}

void event_win_keydown(int key)
{
    handOn(systemEventHooks().onWinKeyDown, Event::KeyDown, key);
}

void event_pause()
{
    handOn(systemEventHooks().onEventPause, Event::Pause);
}

void event_resume()
{
    handOn(systemEventHooks().onEventResume, Event::Resume);
}

void event_system_timer()
{
    const auto id = static_cast<int>(Dict("SystemTimer").getInt("Id", kNoTimer));
    if (id != kNoTimer)
        handOn(systemEventHooks().onTimeout, Event::Timeout, id);
}

} // namespace gamehall
