#include "hall/toolbar_en/MenuFrame.h"

#include "hall/common/animation/MoveEffectAnim.h"

#include <utility>

namespace gamehall {

void MenuFrame::create(DrawingBase& parent, Point pos, Size size, int level, bool visible)
{
    if (m_frame)
        return;
    m_frame = parent.add<MoveEffectAnim>("hall/toolbar_en/item_bg.png");
    m_frame->setPos(pos);
    m_frame->setImgSize(size);
    m_frame->setLevel(level);
    m_frame->setVisible(visible);
}

void MenuFrame::remove()
{
    destroy(m_frame);
}

void MenuFrame::show()
{
    if (m_frame)
        m_frame->setVisible(true);
}

void MenuFrame::focus(Point pos, Callback<void()> onArrive)
{
    ++m_index;
    glide(pos, std::move(onArrive));
}

void MenuFrame::glide(Point pos, Callback<void()> onArrive)
{
    if (!m_frame)
        return;
    // The frame is a child of this object's owner, so it never calls back after that has ended.
    m_frame->addAnim({.pos = pos, .callback = [this, index = m_index, onArrive = std::move(onArrive)] {
                          if (index == m_index)
                              onArrive();
                      }});
}

void MenuFrame::glideAway(Point pos, Callback<void()> onGone)
{
    Ref<MoveEffectAnim> leaving = std::exchange(m_frame, {});
    if (!leaving)
        return;
    // The view that it leaves has lost the focus: a glide to it that is still under way must not light it.
    ++m_index;
    leaving->addAnim({.pos = pos, .callback = [leaving, onGone = std::move(onGone)]() mutable {
                          destroy(leaving);
                          onGone();
                      }});
}

void MenuFrame::bounce(Point towards)
{
    constexpr int kFramesEachWay = 10;
    if (m_frame)
        m_frame->addAnim({.pos = towards, .duration = kFramesEachWay, .reMove = true});
}

} // namespace gamehall
