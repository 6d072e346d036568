#include "Rivulon/actions/ActionObject.h"

#include "VeskEngine/core/Anim.h"

namespace gamehall {

ActionObject::ActionObject(bool autoRemove, OnComplete onComplete)
    : m_propID(makeGlobal(g_ActionManager).allocatePropID())
    , m_autoRemove(autoRemove)
    , m_onComplete(std::move(onComplete))
{
}

void ActionObject::startWithTarget(DrawingBase& target)
{
    Attached attached = attach(target);
    if (!attached.anim)
        return;
    attached.anim->setEvent(
        [self = shared_from_this(), &target, autoMatic = std::move(attached.autoMatic)](int count) {
            if (self->m_autoRemove) {
                target.stopAction(self);
                autoMatic();
            }
            self->m_onComplete(count);
        });
}

void ActionObject::stopWithTarget(DrawingBase& target)
{
    target.removeProp(m_propID);
}

} // namespace gamehall
