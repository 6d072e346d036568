#pragma once

#include <chrono>
#include <cstdint>

namespace gamehall {

class Application;

/// Paces an application that has a window by the real clock. While the screen is still and no timer is near,
/// it sleeps through frames.
class FrameLoop {
public:
    explicit FrameLoop(Application& application);

    /// Runs frames until the application exits or the window is closed.
    void run();

    /// Takes the window's input and runs one frame, which is then to be presented.
    void runFrame();
    void waitForNextFrame();

private:
    using SteadyClock = std::chrono::steady_clock;

    void returnFreedMemory();

    Application& m_application;
    SteadyClock::time_point m_frameDue = SteadyClock::now();
    SteadyClock::time_point m_lastActivity = m_frameDue;
    int64_t m_framesRun = 0;
    /// On the platform's clock, which the benchmarks and the tests step.
    int64_t m_memoryReturnDueMs = 0;
};

} // namespace gamehall
