// The numbers that the renderer moves over time, and the clockwork that moves them. Times are milliseconds.
#pragma once

#include "platform/render/RenderConstants.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace gamehall::platform {

struct Motion {
    AnimMode mode = kAnimNormal;
    double start = 0;
    double end = 0;
    double duration = 0;
    double delay = 0;
    bool wholeNumbers = false;
    /// When given, the moving number is an index into it.
    std::shared_ptr<const std::vector<double>> table;
};

class AnimatedValue {
public:
    explicit AnimatedValue(Motion motion);

    /// Nothing for an index into an empty table.
    std::optional<double> current() const;
    /// Asks the animator to report the next step of this value as a change of the picture.
    void watch() const { m_watched = true; }

    void setEvent(std::function<void(int count)> event) { m_event = std::move(event); }
    void setPaused(bool paused) { m_paused = paused; }
    /// Freezes the value for good; it raises no more events.
    void stop();

private:
    friend class Animator;

    double periodsRun() const;
    double progress() const;
    bool isDue() const;
    double overdue() const;
    void raiseEvent();

    Motion m_motion;
    /// Negative during the delay.
    double m_elapsed = 0;
    double m_periodsReported = 0;
    int m_count = 0;
    bool m_paused = false;
    bool m_stopped = false;
    mutable bool m_watched = false;
    std::function<void(int count)> m_event;
};

class Animator {
public:
    /// `onWatchedMoved` is called when a value that the picture depends on has moved.
    explicit Animator(std::function<void()> onWatchedMoved);

    std::shared_ptr<AnimatedValue> start(Motion motion);
    /// Moves all values, then raises their events in the order in which they fell due. A value that is
    /// started by one of these events begins to move with the next call.
    void advance(double milliseconds);
    /// How long nothing will move the picture or raise an event; infinite when nothing runs.
    double quietTime() const;

private:
    std::function<void()> m_onWatchedMoved;
    std::vector<std::shared_ptr<AnimatedValue>> m_running;
};

} // namespace gamehall::platform
