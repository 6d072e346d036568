#include "games/texas/room/animation/TeaxRoomAnimManager.h"

#include "VeskEngine/common/Log.h"
#include "games/texas/room/animation/TeaxsDelayAnim.h"

namespace gamehall {

void TeaxRoomAnimManager::addAnim(TeaxsAnimObject* step)
{
    if (!step) {
        Log::e("texas-error", "anim is not anim obj");
        return;
    }
    adopt(*step);
    step->setManager(handler(this, &TeaxRoomAnimManager::onFinish));
    m_steps.emplace_back(step);
    if (m_steps.size() == 1)
        step->start();
}

void TeaxRoomAnimManager::addCall(Callback<void()> func)
{
    addAnim(create<TeaxsDelayAnim>(std::move(func)));
}

void TeaxRoomAnimManager::addPause(double milliseconds)
{
    addAnim(create<TeaxsDelayAnim>(nullptr, DelayParam{.delay = milliseconds}));
}

void TeaxRoomAnimManager::onFinish()
{
    m_steps.pop_front();
    if (!m_steps.empty())
        m_steps.front()->start();
}

} // namespace gamehall
