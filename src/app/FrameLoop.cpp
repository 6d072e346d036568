#include "app/FrameLoop.h"

#include "app/Application.h"
#include "platform/net/SocketClient.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

#include <algorithm>
#include <thread>

namespace gamehall {
namespace {

using namespace std::chrono_literals;
using platform::Clock;
using platform::Platform;
using SteadyClock = std::chrono::steady_clock;

/// One key or packet is often followed by another, so full speed lasts this much longer.
constexpr auto kStayAwake = 250ms;
/// Bounds the delay of what cannot wake the loop: packets, the workers' reports and the practice server.
constexpr double kLongestSleepMs = 60;

/// What the program has asked for, within reason.
Clock::Duration frameInterval(Platform& platform)
{
    const double seconds = platform.values().getDouble("anim_interval");
    if (!(seconds > 0))
        return Clock::kFrame;
    return std::chrono::round<Clock::Duration>(std::chrono::duration<double>(std::min(seconds, 1.0)));
}

std::chrono::milliseconds sleepableTime(Platform& platform)
{
    if (platform.sockets().isBusy())
        return 0ms;
    const double quiet = std::min(platform.renderer().animator().quietTime(), kLongestSleepMs);
    return std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double, std::milli>(quiet));
}

} // namespace

void runFrameLoop(Application& application)
{
    Platform& platform = application.platform();
    auto nextFrame = SteadyClock::now();
    auto lastActivity = nextFrame;
    while (application.isRunning()) {
        bool active = false;
        for (; const auto event = platform.window()->pollEvent(); active = true)
            application.input(*event);
        active |= application.frame();

        const auto now = SteadyClock::now();
        if (active)
            lastActivity = now;
        const auto interval = frameInterval(platform);
        const auto sleep = now - lastActivity > kStayAwake ? sleepableTime(platform) : 0ms;
        if (sleep > interval) {
            platform.window()->waitForEvent(static_cast<int>(sleep.count()));
            application.catchUp();
            nextFrame = SteadyClock::now();
        } else {
            // A late frame is not made up for: the animated values follow the clock anyway.
            nextFrame = std::max(nextFrame + interval, now);
            std::this_thread::sleep_until(nextFrame);
        }
    }
}

} // namespace gamehall
