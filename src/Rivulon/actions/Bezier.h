#pragma once

#include "VeskEngine/core/Action.h"
#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/Constants.h"
#include "VeskEngine/core/Timer.h"

#include <vector>

namespace gamehall {

/// Sets one node's position step by step along a Bezier curve, and completes one step after the last point.
class Bezier : public Action {
public:
    struct Options {
        /// The start, any number of control points, and the end.
        std::vector<Point> plist;
        /// The number of steps.
        int len = 0;
        /// The milliseconds between steps; 0 takes one step a frame.
        double time = 0;
        double delay = 0;
        AnimMode animType = kAnimNormal;
        /// The passes after the first in the mode kAnimRepeat; without end when negative.
        int repeatCount = 0;
        Callback<void()> onComplete;
    };
    static ActionPtr create(Options options);
    explicit Bezier(Options options);

private:
    void startWithTarget(DrawingBase& target) override;
    void stopWithTarget(DrawingBase& target) override;

    void begin(DrawingBase& target);
    void step(DrawingBase& target);
    bool startsAnotherPass();

    Options m_options;
    int m_step = 1;
    int m_repeatsDone = 0;
    Timer m_timer;
};

} // namespace gamehall
