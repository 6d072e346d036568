#include "VeskEngine/ui/ScrollView.h"

#include "VeskEngine/ui/Axis.h"
#include "VeskEngine/ui/WidgetDefaults.h"

namespace gamehall {

ScrollView::ScrollView(Rect frame, bool autoPositionChildren)
    : ContentView(widgetDefaults().scrollViewScrollBarWidth.get())
    , m_autoPositionChildren(autoPositionChildren)
{
    setPos(frame.x, frame.y);
    setSize(frame.size());
}

void ScrollView::setDirection(ScrollDirection direction)
{
    if (direction != getDirection())
        ContentView::setDirection(direction);
}

void ScrollView::setSize(Length width, Length height)
{
    ContentView::setSize(width, height);
    if (m_content)
        m_content->setSize(getSize());
}

double ScrollView::getViewLength() const
{
    return along(getDirection(), m_contentEnd);
}

bool ScrollView::addChild(DrawingBase* child)
{
    if (!ContentView::addChild(child))
        return false;

    const ScrollDirection direction = getDirection();
    if (m_autoPositionChildren) {
        child->setAlign(kAlignTopLeft);
        child->setPos(m_contentEnd);
    }
    const double start = m_autoPositionChildren ? getViewLength() : along(direction, child->getUnalignPos());
    const double end = std::max(getViewLength(), start + along(direction, child->getSize()));
    m_contentEnd = pointAt(direction, end, across(direction, m_contentEnd));
    update();
    return true;
}

std::vector<DrawingBase*> ScrollView::removeAllChildren(bool doCleanup)
{
    if (m_autoPositionChildren)
        m_contentEnd = {};
    return ContentView::removeAllChildren(doCleanup);
}

double ScrollView::defaultScrollBarWidth() const
{
    return widgetDefaults().scrollViewScrollBarWidth.get();
}

void ScrollView::setDefaultScrollBarWidth(std::optional<double> width)
{
    widgetDefaults().scrollViewScrollBarWidth.set(width);
}

} // namespace gamehall
