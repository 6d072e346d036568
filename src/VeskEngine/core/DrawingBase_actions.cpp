#include "VeskEngine/core/DrawingBase.h"

#include <utility>

namespace gamehall {

ActionPtr DrawingBase::runAction(ActionPtr action)
{
    if (action && !isDestroyed()) {
        action->startWithTarget(*this);
        m_actions.push_back(action);
    }
    return action;
}

void DrawingBase::stopAction(ActionPtr action)
{
    if (std::erase(m_actions, action) > 0)
        action->stopWithTarget(*this);
}

void DrawingBase::stopAllAction()
{
    for (const ActionPtr& action : std::exchange(m_actions, {}))
        action->stopWithTarget(*this);
}

} // namespace gamehall
