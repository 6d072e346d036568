#include "hall/common/particle/ParticleSystem.h"

#include "VeskEngine/core/Runtime.h"

namespace gamehall {
namespace {

constinit Global<ParticleSystem> s_particleSystem;

} // namespace

ParticleSystem& ParticleSystem::getInstance()
{
    return makeGlobal(s_particleSystem);
}

void ParticleSystem::releaseInstance()
{
    releaseGlobal(s_particleSystem);
}

ParticleNode* ParticleSystem::create(ParticleOptions options)
{
    if (!options.particle || (options.file.empty() && !options.frames))
        return nullptr;
    if (!m_anim.isRunning())
        m_anim.everyFrame(handler(this, &ParticleSystem::update));
    return m_pars.emplace_back(own<ParticleNode>(std::move(options)));
}

void ParticleSystem::update()
{
    if (m_isPaused)
        return;
    m_tick = !m_tick;
    std::erase_if(m_pars, [](const Ref<ParticleNode>& emitter) { return !emitter; });
    // Without an effect, nothing here should keep a still screen awake.
    if (m_pars.empty())
        m_anim.stop();
    // A copy, because the end of one effect may start or destroy others.
    for (const Ref<ParticleNode>& emitter : std::vector(m_pars)) {
        if (emitter)
            emitter->update(m_tick && !m_isStoped);
    }
}

} // namespace gamehall
