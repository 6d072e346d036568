#include "games/texas/room/animation/TeaxsSpawnAnim.h"

namespace gamehall {

TeaxsSpawnAnim::TeaxsSpawnAnim(SpawnParam param)
    : m_param(std::move(param))
{
    for (TeaxsAnimObject* child : m_param.amin)
        addAnim(child);
}

void TeaxsSpawnAnim::addAnim(TeaxsAnimObject* child)
{
    if (!child)
        return;
    adopt(*child);
    child->setManager(handler(this, &TeaxsSpawnAnim::onChildFinish));
    m_animList.emplace_back(child);
}

void TeaxsSpawnAnim::onStart()
{
    m_param.onStart(*this);
    m_finishNum = 0;
    if (m_animList.empty())
        onFinish();
    // A copy, because a child's callbacks may reach the group.
    for (TeaxsAnimObject* child : std::vector(m_animList)) {
        if (child)
            child->start();
    }
}

void TeaxsSpawnAnim::onChildFinish()
{
    if (++m_finishNum >= m_animList.size())
        onFinish();
}

} // namespace gamehall
