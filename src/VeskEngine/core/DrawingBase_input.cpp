#include "VeskEngine/core/DrawingBase.h"

#include "VeskEngine/core/DrawingInput.h"
#include "platform/render/SceneNode.h"

namespace gamehall {

DrawingInput& DrawingBase::input()
{
    if (!m_input)
        m_input = std::make_unique<DrawingInput>(*this);
    return *m_input;
}

void DrawingBase::setPickable(bool pickable)
{
    m_node->edit().pickable = pickable;
}

bool DrawingBase::getPickable() const
{
    return m_node->state().pickable;
}

void DrawingBase::setEventTouch(TouchCallback callback)
{
    input().touchCallback = std::move(callback);
    input().renewTargets();
}

void DrawingBase::setEventDrag(TouchCallback callback)
{
    input().dragCallback = std::move(callback);
    input().renewTargets();
}

void DrawingBase::setEventDoubleClick(TouchCallback callback)
{
    input().doubleClickCallback = std::move(callback);
    input().renewTargets();
}

void DrawingBase::setEventFocus(Callback<void(FocusAction)> callback)
{
    input().focusCallback = std::move(callback);
}

void DrawingBase::onEventFocus(FocusAction action)
{
    if (m_input && getPickable())
        m_input->focusCallback(action);
}

} // namespace gamehall
