#include "games/texas/room/animation/TeaxsAnimObject.h"

namespace gamehall {

void TeaxsAnimObject::start()
{
    if (isDestroyed())
        return;
    m_state = RuningState;
    onStart();
}

void TeaxsAnimObject::dtor()
{
    setDrawing(nullptr);
    Object::dtor();
}

void TeaxsAnimObject::onFinish()
{
    if (m_state == FinishState || isDestroyed())
        return;
    setDrawing(nullptr);
    m_state = FinishState;
    tellCaller();
    m_manager();
    destroy();
}

Callback<void()> TeaxsAnimObject::finisher()
{
    return handler(this, &TeaxsAnimObject::onFinish);
}

void TeaxsAnimObject::setDrawing(Object* node)
{
    gamehall::destroy(m_drawing);
    m_drawing = node;
}

} // namespace gamehall
