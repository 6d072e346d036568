#pragma once

#include "VeskEngine/core/Runtime.h"
#include "platform/Clock.h"

#include <functional>
#include <optional>

namespace gamehall {

namespace platform {
class Platform;
}

/// One run of the program on a platform: its objects, the loaded engine layer, and its frames. Ending it
/// leaves the platform as it was before, but for what has been saved.
class Run {
public:
    explicit Run(platform::Platform& platform);
    ~Run();

    /// Lets the work and the loopback traffic that are under way finish, as a virtual clock needs it.
    void settle();
    /// Delivers what has arrived, moves the animated values on to the clock's time and brings the draw list
    /// up to date. Returns whether anything arrived or changed on the screen.
    bool frame();
    /// Only moves the animated values on. After a long sleep this comes before the input, so that what the
    /// input starts does not begin with the slept time on its clock.
    void catchUp();

private:
    void countFrame(platform::Clock::Duration now);

    platform::Platform& m_platform;
    std::optional<Runtime> m_runtime;
    platform::Clock::Duration m_lastFrame;
    platform::Clock::Duration m_lastAdvance;
    platform::Clock::Duration m_secondStart;
    int m_framesThisSecond = 0;
};

/// Cuts a wait of `milliseconds` into frames of a sixtieth of a second and a shorter last
/// one. `runFrame` gets the length of each, and ends the wait early by returning false.
void forEachFrame(double milliseconds, const std::function<bool(platform::Clock::Duration)>& runFrame);

} // namespace gamehall
