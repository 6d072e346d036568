#pragma once

#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/Object.h"

namespace gamehall {

class DrawingBase;

/// One timed change of the poker room. Hand it to the room's queue or to a group, which then owns it, or play
/// it beside the queue with `own<Kind>(...)->start()`. A step destroys itself once it has reported its
/// finish. One that is destroyed earlier takes its drawing along and reports nothing.
class TeaxsAnimObject : public Object {
public:
    enum State { InitState, RuningState, FinishState };

    /// Tells the queue or the group of the finish, after the record's own onFinish.
    void setManager(Callback<void()> onStepFinish) { m_manager = std::move(onStepFinish); }
    void start();
    State getState() const { return m_state; }

protected:
    void dtor() override;

    virtual void onStart() = 0;
    /// Removes the drawing and reports the finish. Only the first call counts.
    void onFinish();
    /// onFinish(), for the end of an action, a frame run or a timer.
    Callback<void()> finisher();
    /// Runs the record's onFinish.
    virtual void tellCaller() = 0;

    /// Makes the node the step's drawing, in place of that of an earlier start.
    template <class T>
    T* draw(T* node)
    {
        setDrawing(node);
        return node;
    }

private:
    void setDrawing(Object* node);

    State m_state = InitState;
    Callback<void()> m_manager;
    Ref<Object> m_drawing;
};

/// A step that keeps its parameter record. The record's `onStart` and `onFinish` get the record itself, so
/// that `onStart` can fill in what is known only when the step begins, such as where a seat stands.
template <class Record>
class TeaxsAnimStep : public TeaxsAnimObject {
protected:
    explicit TeaxsAnimStep(Record param)
        : m_param(std::move(param))
    {
    }

    void onStart() override
    {
        m_param.onStart(m_param);
        if (!isDestroyed())
            play();
    }
    virtual void play() = 0;
    void tellCaller() override { m_param.onFinish(m_param); }

    Record m_param;
};

} // namespace gamehall
