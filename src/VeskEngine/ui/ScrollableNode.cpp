#include "VeskEngine/ui/ScrollableNode.h"

#include "VeskEngine/ui/Axis.h"
#include "VeskEngine/ui/ScrollBar.h"
#include "VeskEngine/ui/WidgetDefaults.h"

namespace gamehall {
namespace {

constexpr int kScrollBarLevel = 1;

} // namespace

ScrollableNode::ScrollableNode(ScrollDirection direction, double scrollBarWidth)
    : m_direction(direction)
    , m_scrollBarWidth(scrollBarWidth)
{
}

void ScrollableNode::dtor()
{
    gamehall::destroy(m_scroller);
    Node::dtor();
}

void ScrollableNode::setDirection(ScrollDirection direction)
{
    m_direction = direction;
    recreate();
}

void ScrollableNode::setScrollBarWidth(std::optional<double> width)
{
    m_scrollBarWidth = width.value_or(defaultScrollBarWidth());
    updateScrollBar();
    placeScrollBar();
}

ScrollBar* ScrollableNode::getScrollBar() const
{
    return m_scrollBar;
}

double ScrollableNode::getFrameLength() const
{
    return along(m_direction, getSize());
}

bool ScrollableNode::overflows() const
{
    return getFrameLength() > 0 && getUnitLength() > 0 && getViewLength() > getFrameLength();
}

void ScrollableNode::update()
{
    // A node is placed once more as it leaves its parent for good.
    if (isDestroyed())
        return;
    updateScroller();
    updateScrollBar();
}

void ScrollableNode::recreate()
{
    gamehall::destroy(m_scroller);
    gamehall::destroy(m_scrollBar);
    update();
}

void ScrollableNode::updateScroller()
{
    if (!needScroller() || !overflows()) {
        gamehall::destroy(m_scroller);
    } else if (m_scroller) {
        m_scroller->setFrameLength(getFrameLength());
        m_scroller->setViewLength(getViewLength());
        m_scroller->setUnitLength(getUnitLength());
        m_scroller->stopMarginRebounding();
    } else {
        m_scroller = own<Scroller>(m_direction, getFrameLength(), getViewLength(), getUnitLength());
        m_scroller->setScrollCallback(handler(this, &ScrollableNode::onScroll));
    }
}

void ScrollableNode::updateScrollBar()
{
    if (!needScrollBar() || !overflows()) {
        gamehall::destroy(m_scrollBar);
    } else if (m_scrollBar) {
        m_scrollBar->setFrameLength(getFrameLength());
        m_scrollBar->setViewLength(getViewLength());
        m_scrollBar->setStartPos(getFrameOffset());
    } else {
        m_scrollBar = create<ScrollBar>(m_direction, getFrameLength(), getViewLength());
        // Not through an override, which would put the bar among the content.
        Node::addChild(m_scrollBar);
        m_scrollBar->setStartPos(getFrameOffset());
        placeScrollBar();
        m_scrollBar->setLevel(kScrollBarLevel);
        m_scrollBar->setVisibleImmediately(false);
    }
}

void ScrollableNode::placeScrollBar()
{
    if (!m_scrollBar)
        return;
    // A view may ask for a bar although its width says that there is none.
    const double thickness = m_scrollBarWidth >= 1 ? m_scrollBarWidth : kDefaultScrollBarWidth;
    if (m_direction == kVertical) {
        m_scrollBar->setAlign(kAlignTopRight);
        m_scrollBar->setSize(thickness, std::nullopt);
    } else {
        m_scrollBar->setAlign(kAlignBottomLeft);
        m_scrollBar->setSize(std::nullopt, thickness);
    }
}

void ScrollableNode::stop()
{
    if (m_scroller)
        m_scroller->stop();
}

void ScrollableNode::gotoTop()
{
    if (m_scroller)
        m_scroller->scrollToTop();
}

void ScrollableNode::gotoBottom()
{
    if (m_scroller)
        m_scroller->scrollToBottom();
}

void ScrollableNode::takeDrags(TouchCallback callback)
{
    setEventTouch([] {});
    setEventDrag(std::move(callback));
}

void ScrollableNode::scrollBy(const TouchEvent& touch)
{
    if (m_scroller)
        m_scroller->onEventTouch(touch);
}

void ScrollableNode::setScrollbarInvisible()
{
    if (m_scrollBar)
        m_scrollBar->setVisibleImmediately(false);
}

void ScrollableNode::setVisible(bool visible)
{
    stop();
    Node::setVisible(visible);
    setScrollbarInvisible();
}

void ScrollableNode::setSize(Length width, Length height)
{
    Node::setSize(width, height);
    applyClip();
    update();
}

void ScrollableNode::reviseSize()
{
    Node::reviseSize();
    applyClip();
    update();
}

void ScrollableNode::revisePos()
{
    Node::revisePos();
    applyClip();
    update();
}

Rect ScrollableNode::clipRect() const
{
    const Size size = getSize();
    return {0, 0, size.width, size.height};
}

void ScrollableNode::applyClip()
{
    const Rect clip = clipRect();
    Node::setClip(true, clip.x, clip.y, clip.width, clip.height);
}

void ScrollableNode::onScroll(const ScrollReport& report)
{
    if (m_scrollBar && !report.marginRebounding)
        m_scrollBar->setScrollPos(report.offset);
    if (m_scrollBar && report.status == kScrollerStatusStop)
        m_scrollBar->setVisible(false);

    const bool wasRebounding = std::exchange(m_wasMarginRebounding, report.marginRebounding);
    if (!report.marginRebounding)
        return;
    const bool vertical = m_direction == kVertical;
    const Align start = vertical ? kAlignTop : kAlignLeft;
    const Align end = vertical ? kAlignBottom : kAlignRight;
    const Align edge = report.offset >= 0 ? start : end;
    if (report.status == kScrollerStatusMoving && !wasRebounding)
        m_onMarginRebounding(kScrollerStatusStart, edge);
    else if (report.status == kScrollerStatusStop)
        m_onMarginRebounding(kScrollerStatusStop, edge);
}

} // namespace gamehall
