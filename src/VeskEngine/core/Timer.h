#pragma once

#include "VeskEngine/core/Callback.h"
#include "platform/render/RenderConstants.h"

#include <memory>

namespace gamehall {

class AnimBase;

/// An animated value used as a timer. Keep it as a member and give it a handler():
/// `m_timeout.once(500, handler(this, &Seat::onTimeout))`. Starting it again replaces what was running, and
/// its own callback may stop, restart or delete it.
class Timer {
public:
    /// The count starts at 1; a callback may leave it out. A repeating timer counts the periods that have
    /// run, which after a long frame may be several more than at its last call; `everyFrame` counts frames.
    using Tick = Callback<void(int count)>;

    Timer();
    Timer(Timer&&) noexcept;
    Timer& operator=(Timer&&) noexcept;
    ~Timer();

    void once(double milliseconds, Tick callback);
    void repeat(double milliseconds, Tick callback);
    void everyFrame(Tick callback);
    void stop();

    void pause();
    void resume();

    /// A one-shot timer has stopped by the time its callback runs.
    bool isRunning() const;

private:
    using Slot = std::unique_ptr<AnimBase>;

    AnimBase& start(AnimMode mode, double milliseconds);

    /// Shared with the callback of a one-shot timer, which empties it wherever the timer has moved to.
    std::shared_ptr<Slot> m_anim;
};

} // namespace gamehall
