#pragma once

#include "platform/input/InputEvent.h"

namespace gamehall {

namespace platform {
class Platform;
}

/// Hands what happens to the window to the entry points, as the device that the program behaves as would:
/// keyboard codes on the desktop, and the remote's codes through the host's records elsewhere.
class InputRouter {
public:
    explicit InputRouter(platform::Platform& platform);

    void route(const platform::InputEvent& event);

private:
    void handle(const platform::KeyInput& key);
    void handle(const platform::TouchInput& touch);
    void handle(platform::WindowEvent event);
    void sendRemoteKey(int code, const platform::KeyInput& key);

    platform::Platform& m_platform;
    int m_repeatCount = 0;
};

} // namespace gamehall
