#pragma once

#include "VeskEngine/core/DrawingBase.h"
#include "VeskEngine/core/Timer.h"

namespace gamehall {

struct ScrollReport {
    ScrollerStatus status = kScrollerStatusStop;
    /// How far the offset has moved since the last report.
    double change = 0;
    /// 0 shows the start of the content, and negative offsets what comes later.
    double offset = 0;
    /// Set while the content returns from beyond one of its ends.
    bool marginRebounding = false;

    bool operator==(const ScrollReport&) const = default;
};

/// The offset of one scrolling direction. It follows a drag, carries a quick one on as a fling ("flipping"),
/// brings the content back from beyond its ends and comes to rest on the edge of a unit. It draws nothing.
class Scroller : public Object {
public:
    explicit Scroller(ScrollDirection direction = kVertical, double frameLength = 1, double viewLength = 1,
        double unitLength = 1);

    void setScrollCallback(Callback<void(const ScrollReport&)> callback) { m_callback = std::move(callback); }
    void setFrameLength(double length) { m_frameLength = length; }
    void setViewLength(double length) { m_viewLength = length; }
    void setUnitLength(double length) { m_unitLength = length; }
    /// Room beyond the end and beyond the start, at which a rebound halts.
    void setReboundMargin(double forward, double backward);

    /// To scroll from code, send a finger down and then a release at the wanted distance.
    void onEventTouch(const TouchEvent& touch);

    double getOffset() const { return m_offset; }
    /// Jumps there, whatever the range is, and reports a start and a stop.
    void setOffset(double offset);
    void scrollToTop() { setOffset(regularRange().max); }
    void scrollToBottom() { setOffset(regularRange().min); }
    /// Lets the offset settle again after the lengths have changed.
    void stopMarginRebounding();
    /// Ends a fling or a rebound where it is.
    void stop();

    // Without an argument these return to the class default.
    /// Below 1 there are no flings.
    void setFlippingFrames(std::optional<int> frames = {});
    /// From the speed of a drag per second to the first speed of its fling per frame.
    void setFlippingSpeedFactor(std::optional<double> factor = {});
    /// How far the content may go beyond an end, as a share of the frame.
    void setFlippingOverFactor(std::optional<double> factor = {});
    /// Below 1 the content stops at its ends.
    void setReboundFrames(std::optional<int> frames = {});
    /// The share of a unit that a motion must cover to go on to the next edge.
    void setUnitTurningFactor(std::optional<double> factor = {});

    static void setDefaultFlippingFrames(std::optional<int> frames = {});
    static void setDefaultFlippingSpeedFactor(std::optional<double> factor = {});
    static void setDefaultFlippingOverFactor(std::optional<double> factor = {});
    static void setDefaultReboundFrames(std::optional<int> frames = {});
    static void setDefaultUnitTurningFactor(std::optional<double> factor = {});

protected:
    void dtor() override;

private:
    struct Range {
        double min = 0;
        double max = 0;

        double clip(double offset) const;
        bool contains(double offset) const { return offset >= min && offset <= max; }
    };
    struct Drag {
        double startSeconds = 0;
        double startPosition = 0;
        double lastPosition = 0;
        double lastStep = 0;
    };
    /// An even slowing down towards a target, counted in frames.
    struct Motion {
        void aim(double from, double to, int frameCount);
        /// Moves the offset one frame on. False when the motion has run out.
        bool step(double& offset);

        Timer tick;
        int framesLeft = 0;
        double speed = 0;
        double acceleration = 0;
        double target = 0;
    };

    bool rebounds() const { return m_reboundFrames >= 1; }
    Range regularRange() const;
    Range flippingRange() const;
    Range allowedRange() const { return rebounds() ? flippingRange() : regularRange(); }
    double snap(double offset, double direction) const;
    double chooseRestingOffset(double direction, bool ignoreMargins = false);
    double flingTarget(const Drag& drag, double step) const;

    void release(const Drag& drag, double step);
    void startFling(double target);
    void startRebound(double target);
    void onFlingFrame();
    void onReboundFrame();
    void report(ScrollerStatus status, double change);

    ScrollDirection m_direction;
    double m_frameLength;
    double m_viewLength;
    double m_unitLength;
    double m_forwardMargin = 0;
    double m_backwardMargin = 0;

    int m_flippingFrames = 0;
    double m_flippingSpeedFactor = 0;
    double m_flippingOverFactor = 0;
    int m_reboundFrames = 0;
    double m_unitTurningFactor = 0;

    double m_offset = 0;
    ScrollerStatus m_status = kScrollerStatusStop;
    bool m_marginRebounding = false;
    std::optional<Drag> m_drag;
    Motion m_fling;
    Motion m_rebound;
    Callback<void(const ScrollReport&)> m_callback;
};

} // namespace gamehall
