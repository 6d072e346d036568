#include "VeskEngine/core/Anim.h"

#include "VeskEngine/core/Rendering.h"
#include "VeskEngine/core/Res.h"
#include "VeskEngine/core/Runtime.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"

namespace gamehall {

AnimBase::AnimBase(platform::Motion motion)
    : m_handle(renderer().handles().anims)
    , m_value(renderer().animator().start(std::move(motion)))
{
}

AnimBase::~AnimBase()
{
    m_value->stop();
}

double AnimBase::getCurValue(double fallback) const
{
    return m_value->current().value_or(fallback);
}

void AnimBase::setEvent(Callback<void(int count)> callback)
{
    m_value->setEvent([callback = std::move(callback)](int count) {
        const Runtime::EventScope scope;
        callback(count);
    });
}

void AnimBase::pause()
{
    m_value->setPaused(true);
}

void AnimBase::resume()
{
    m_value->setPaused(false);
}

AnimDouble::AnimDouble(AnimMode mode, double start, double end, double duration, double delay)
    : AnimBase({mode, start, end, duration, delay})
{
}

AnimInt::AnimInt(AnimMode mode, int start, int end, double duration, double delay)
    : AnimBase({mode, double(start), double(end), duration, delay, true})
{
}

AnimIndex::AnimIndex(
    AnimMode mode, int start, int end, double duration, const ResDoubleArray& res, double delay)
    : AnimBase({mode, double(start), double(end), duration, delay, true, res.numbers()})
{
}

} // namespace gamehall
