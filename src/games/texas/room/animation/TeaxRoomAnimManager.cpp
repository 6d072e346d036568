#include "games/texas/room/animation/TeaxRoomAnimManager.h"

#include "VeskEngine/common/Log.h"
#include "games/texas/room/animation/TeaxsDelayAnim.h"

#include <utility>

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
        startFirst();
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
        startFirst();
}

void TeaxRoomAnimManager::startFirst()
{
    // Steps that finish at once start each other, and a server can queue enough of them to fill the stack.
    constexpr int kMaxDepth = 64;
    if (m_depth == kMaxDepth) {
        m_isDeferred = true;
        return;
    }
    ++m_depth;
    do {
        // Gone when a step has ended the queue.
        if (TeaxsAnimObject* step = m_steps.front())
            step->start();
    } while (m_depth == 1 && std::exchange(m_isDeferred, false));
    --m_depth;
}

} // namespace gamehall
