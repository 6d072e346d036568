#pragma once

#include "Rivulon/TVHandler/KeyAnswer.h"
#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/Constants.h"
#include "VeskEngine/core/Runtime.h"

#include <cstdint>
#include <optional>

namespace gamehall {

/// Where the host calls in. Making it publishes the entry functions, which turn the host's records into
/// events. It also routes every remote key: to the key-down delegate, then to the visible dialog or else the
/// running scene, and at last to the focus manager.
class NativeEvent : public Object {
public:
    NativeEvent();

    /// From now on the delegate's `KeyAnswer onKeyDown(int key, int action)` is asked first, while it lives.
    template <std::derived_from<Object> T>
    void setKeyDownDelegate(T* delegate)
    {
        m_keyDownDelegate = delegate;
        m_askDelegate = handler(delegate, &T::onKeyDown);
    }
    void clearKeyDownDelegate() { m_keyDownDelegate = nullptr; }
    Object* getKeyDownDelegate() const { return m_keyDownDelegate; }

    void setDelegate(Object* delegate) { m_delegate = delegate; }
    Object* getDelegate() const { return m_delegate; }

    /// Routes the key at once, as if the remote had sent it. None of the Apple TV filters applies.
    void injectKey(int key);

    /// The key paths of the desktop, a TV box and Apple TV. The last two read the record "AndroidKeyDown".
    void onWinKeyDown(int code);
    void onAndroidKeyDown();
    void onAppleTVKeyDown();

    void onEventPause();
    void onEventResume();

    /// These go to the host directly, not through the bridge.
    static void RebootApp();
    static void ExitAppOnBackground(int time);

private:
    std::optional<KeyAnswer> askDelegate(int key, int action);
    KeyAnswer route(int key, int action);
    bool isRepeatedEnter();

    Ref<Object> m_keyDownDelegate;
    Callback<KeyAnswer(int, int)> m_askDelegate;
    Ref<Object> m_delegate;
    std::optional<int64_t> m_appleTVEnterTime;
};

inline constinit Global<NativeEvent> g_NativeEvent;

} // namespace gamehall
