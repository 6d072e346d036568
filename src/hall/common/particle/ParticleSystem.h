#pragma once

#include "VeskEngine/core/Timer.h"
#include "hall/common/particle/ParticleNode.h"

namespace gamehall {

/// Moves the particles of every effect once a frame, and lets the effects emit on every second frame.
class ParticleSystem : public Object {
public:
    /// The first call makes the system.
    static ParticleSystem& getInstance();
    /// Ends the system and all its emitters.
    static void releaseInstance();

    /// A paused emitter, which the caller adds to a view and resumes. Null without a picture or a kind.
    ParticleNode* create(ParticleOptions options);

    /// While the system is stopped nothing emits; while it is paused nothing moves either.
    void stopAll() { m_isStoped = true; }
    void startAll() { m_isStoped = false; }
    void pauseAll() { m_isPaused = true; }
    void resumeAll() { m_isPaused = false; }

private:
    void update();

    std::vector<Ref<ParticleNode>> m_pars;
    Timer m_anim;
    bool m_tick = false;
    bool m_isStoped = false;
    bool m_isPaused = false;
};

} // namespace gamehall
