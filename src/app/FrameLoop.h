#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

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
    /// On a thread of its own, which takes some 20 ms; not while it is still doing so from the last time.
    void returnReadOnlyFilePages();

    Application& m_application;
    SteadyClock::time_point m_frameDue = SteadyClock::now();
    SteadyClock::time_point m_lastActivity = m_frameDue;
    int64_t m_framesRun = 0;
    /// On the platform's clock, which the benchmarks and the tests step.
    int64_t m_memoryReturnDueMs = 0;
    int64_t m_filePagesReturnDueMs = 0;
    std::shared_ptr<std::atomic<bool>> m_returningFilePages = std::make_shared<std::atomic<bool>>(false);
    /// Last, so that it has ended before the rest goes.
    std::jthread m_filePagesReturner;
};

} // namespace gamehall
