// The engine's fixed event ids, and the entry points through which its system events come in.
#pragma once

#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/EventId.h"
#include "platform/input/InputEvent.h"

namespace gamehall {

struct Event {
    /// The finger action, x and y in pixels, and the id of the drawing under the finger.
    static constexpr EventId<FingerAction, double, double, int> RawTouch{1};
    static constexpr EventId<> Call{2};
    /// A key code of the desktop keyboard.
    static constexpr EventId<int> KeyDown{3};
    static constexpr EventId<> Pause{4};
    static constexpr EventId<> Resume{5};
    static constexpr EventId<> Set{6};
    static constexpr EventId<> Network{7};
    static constexpr EventId<> Back{8};
    /// The id of the system timer.
    static constexpr EventId<int> Timeout{9};
    static constexpr EventId<> End{10};
};

/// An entry point calls its hook when that is set, and otherwise dispatches its event.
struct SystemEventHooks {
    Callback<void(FingerAction action, double x, double y, int drawingId)> onRawTouch;
    Callback<void()> onEventCall;
    Callback<void()> onBackPressed;
    Callback<void(int key)> onWinKeyDown;
    Callback<void()> onEventPause;
    Callback<void()> onEventResume;
    Callback<void(int id)> onTimeout;
};

/// The hooks of this run, which the host event module fills.
SystemEventHooks& systemEventHooks();

void event_touch_raw(FingerAction action, double x, double y, int drawingId);
void event_call();
void event_backpressed();
void event_win_keydown(int key);
void event_pause();
void event_resume();
/// Takes the timer's id from the record "SystemTimer".
void event_system_timer();

} // namespace gamehall
