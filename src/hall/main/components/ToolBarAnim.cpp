#include "hall/main/components/ToolBarAnim.h"

#include "VeskEngine/ui/Image.h"

namespace gamehall {

ToolBarAnim::ToolBarAnim()
{
    add<Image>("hall/toolbar_en/item_bg.png");
}

void ToolBarAnim::dtor()
{
    stop();
    Node::dtor();
}

void ToolBarAnim::moveTo(Point end, int frames, Callback<void()> done)
{
    m_timer.everyFrame(handler(this, [=, this, start = getPos(), done = std::move(done)](int step) {
        if (step < frames)
            return setPos(start + (end - start) * (static_cast<double>(step) / frames));
        setPos(end);
        stop();
        done();
    }));
}

} // namespace gamehall
