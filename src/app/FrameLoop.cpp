#include "app/FrameLoop.h"

#include "app/Application.h"
#include "app/Memory.h"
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

/// One key or packet is often followed by another, so full speed lasts this much longer.
constexpr auto kStayAwake = 250ms;
/// Bounds the delay of what cannot wake the loop: packets, the workers' reports and the practice server.
constexpr double kLongestSleepMs = 60;

/// How often freed memory goes back to the system.
constexpr int64_t kMemoryReturnIntervalMs = 2000;
/// When the pages of read-only files first go back, which the start has read by then, and how often they do
/// after that, for those that a screen reads once as it is made.
constexpr int64_t kFirstFilePagesReturnMs = 20'000;
constexpr int64_t kFilePagesReturnIntervalMs = 60'000;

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

FrameLoop::FrameLoop(Application& application)
    : m_application(application)
{
}

void FrameLoop::run()
{
    while (m_application.isRunning()) {
        runFrame();
        m_application.present();
        waitForNextFrame();
    }
}

void FrameLoop::runFrame()
{
    bool active = false;
    for (; const auto event = m_application.platform().window()->pollEvent(); active = true)
        m_application.input(*event);
    active |= m_application.frame();
    if (active)
        m_lastActivity = SteadyClock::now();
    returnFreedMemory();
}

/// On the two frames after the first, when the start has freed the most, and then every so often.
void FrameLoop::returnFreedMemory()
{
    constexpr int64_t kFramesOfTheStart = 3;
    const int64_t now = m_application.platform().clock().nowMs();
    const int64_t frame = m_framesRun++;
    if (frame == 0 || (frame >= kFramesOfTheStart && now < m_memoryReturnDueMs))
        return;
    m_memoryReturnDueMs = now + kMemoryReturnIntervalMs;
    gamehall::returnFreedMemory();
    if (m_filePagesReturnDueMs == 0)
        m_filePagesReturnDueMs = now + kFirstFilePagesReturnMs;
    else if (now >= m_filePagesReturnDueMs)
        returnReadOnlyFilePages();
}

void FrameLoop::returnReadOnlyFilePages()
{
    if (m_returningFilePages->exchange(true))
        return;
    m_filePagesReturnDueMs = m_application.platform().clock().nowMs() + kFilePagesReturnIntervalMs;
    m_filePagesReturner = std::jthread([returning = m_returningFilePages] {
        gamehall::returnReadOnlyFilePages();
        *returning = false;
    });
}

void FrameLoop::waitForNextFrame()
{
    Platform& platform = m_application.platform();
    const auto now = SteadyClock::now();
    const auto interval = frameInterval(platform);
    const auto sleep = now - m_lastActivity > kStayAwake ? sleepableTime(platform) : 0ms;
    if (sleep > interval) {
        platform.window()->waitForEvent(static_cast<int>(sleep.count()));
        m_application.catchUp();
        m_frameDue = SteadyClock::now();
    } else {
        // A late frame is not made up for: the animated values follow the clock anyway.
        m_frameDue = std::max(m_frameDue + interval, now);
        std::this_thread::sleep_until(m_frameDue);
    }
}

} // namespace gamehall
