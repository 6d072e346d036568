// Animated values: numbers that run from a start to an end over time. Properties bind them to drawings, and
// their events are the timers of the whole program (see Timer.h). Times are in milliseconds.
#pragma once

#include "VeskEngine/core/Callback.h"
#include "platform/render/Handle.h"
#include "platform/render/RenderConstants.h"

#include <memory>
#include <string>

namespace gamehall {

namespace platform {
class AnimatedValue;
struct Motion;
} // namespace platform
class ResDoubleArray;

/// A value starts when it is made and ends with its C++ object, which its own callback may delete.
class AnimBase {
public:
    AnimBase(const AnimBase&) = delete;
    AnimBase& operator=(const AnimBase&) = delete;
    virtual ~AnimBase();

    AnimId getID() const { return m_handle.id(); }
    void setDebugName(std::string name = {}) { m_handle.debugName = std::move(name); }
    /// `fallback` is for an index value whose array is empty.
    double getCurValue(double fallback = 0) const;

    /// Called at the end of a kAnimNormal value and of every period of the others, at most once a frame.
    /// The count is that of the periods run so far, from 1, so it grows by more than one after a long frame.
    void setEvent(Callback<void(int count)> callback);

    void pause();
    void resume();

    const std::shared_ptr<platform::AnimatedValue>& value() const { return m_value; }

protected:
    explicit AnimBase(platform::Motion motion);

private:
    platform::Handle<AnimId> m_handle;
    std::shared_ptr<platform::AnimatedValue> m_value;
};

class AnimDouble : public AnimBase {
public:
    AnimDouble(AnimMode mode, double start, double end, double duration, double delay = 0);
};

/// Gives each whole number from start to end, the last one when the duration is over.
class AnimInt : public AnimBase {
public:
    AnimInt(AnimMode mode, int start, int end, double duration, double delay = 0);
};

/// Walks through an array and gives the number at its index.
class AnimIndex : public AnimBase {
public:
    AnimIndex(
        AnimMode mode, int start, int end, double duration, const ResDoubleArray& res, double delay = 0);
};

} // namespace gamehall
