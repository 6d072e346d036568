#pragma once

#include "hall/common/animation/CountdownRing.h"

namespace gamehall {

/// The turn countdown around an avatar: `m_ring = own<CircleAnim>(); m_ring->play(head, 0, 13, 105, 105);`.
class CircleAnim : public CountdownRing {
public:
    explicit CircleAnim(std::string_view folder = "hall/common/animation/circleAnim/")
        : CountdownRing({.folder = folder})
    {
    }

    /// Centres the ring on `parentView` and returns its root. `time` is the turn in seconds, of which `start`
    /// are gone; a turn of 0 or less times out on the next frame.
    Node* play(DrawingBase* parentView, double start, double time, double width, double height,
        int lightIndex = kLargeSpark)
    {
        return begin(*parentView,
            {.start = start,
                .time = time,
                .progressDuration = time * 1000,
                .size = {width, height},
                .lightIndex = lightIndex});
    }

    /// Runs once when the ring closes, before it stops. It may destroy the ring or play it again.
    void setTimerOutCallBack2(Callback<void()> callback) { m_timeOutCallBack = std::move(callback); }
};

} // namespace gamehall
