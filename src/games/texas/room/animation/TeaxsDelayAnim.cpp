#include "games/texas/room/animation/TeaxsDelayAnim.h"

namespace gamehall {

TeaxsDelayAnim::TeaxsDelayAnim(Callback<void()> func, DelayParam param)
    : m_func(std::move(func))
    , m_param(std::move(param))
{
}

void TeaxsDelayAnim::onStart()
{
    if (m_param.delay > 0)
        m_delayHandler.once(m_param.delay, handler(this, &TeaxsDelayAnim::run));
    else
        run();
    m_param.onStart();
}

void TeaxsDelayAnim::run()
{
    m_func();
    onFinish();
}

} // namespace gamehall
