#pragma once

#include "games/texas/room/animation/TeaxsAnimObject.h"

#include <deque>

namespace gamehall {

/// The room's animation queue. Room events come in bursts; the queue shows their consequences one step at a
/// time, first in, first out, and starts each within the call in which the one before it finishes. Its steps
/// end with it.
class TeaxRoomAnimManager : public Object {
public:
    /// On an idle queue the step starts inside this call. One added from a callback of the running step waits
    /// behind all that wait already.
    void addAnim(TeaxsAnimObject* step);
    /// Queues a change that is no animation but must keep its place among them.
    void addCall(Callback<void()> func);
    void addPause(double milliseconds);

    /// The waiting steps and the running one.
    size_t size() const { return m_steps.size(); }

private:
    void onFinish();
    void startFirst();

    /// The first is the running step.
    std::deque<Ref<TeaxsAnimObject>> m_steps;
    /// How many starts are under way, one inside the other.
    int m_depth = 0;
    /// The first step waits for those starts to return.
    bool m_isDeferred = false;
};

} // namespace gamehall
