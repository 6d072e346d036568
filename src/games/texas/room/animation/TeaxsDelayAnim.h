#pragma once

#include "VeskEngine/core/Timer.h"
#include "games/texas/room/animation/TeaxsAnimObject.h"

namespace gamehall {

struct DelayParam {
    /// Milliseconds; 0 or less is no pause.
    double delay = 0;
    /// Runs last in the start: without a pause, after the step has finished.
    Callback<void()> onStart;
    Callback<void()> onFinish;
};

/// A step that runs a function after a pause or, without one, within its own start.
class TeaxsDelayAnim : public TeaxsAnimObject {
public:
    explicit TeaxsDelayAnim(Callback<void()> func, DelayParam param = {});

private:
    void onStart() override;
    void tellCaller() override { m_param.onFinish(); }
    void run();

    Callback<void()> m_func;
    DelayParam m_param;
    Timer m_delayHandler;
};

} // namespace gamehall
