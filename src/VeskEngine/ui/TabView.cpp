#include "VeskEngine/ui/TabView.h"

#include "VeskEngine/ui/Axis.h"
#include "VeskEngine/ui/ChildPositions.h"

namespace gamehall {

TabView::TabView(Rect frame)
    : ContentView(0)
{
    setPos(frame.x, frame.y);
    setSize(frame.size());
}

std::optional<int> TabView::addTab(DrawingBase* tab)
{
    if (!ContentView::addChild(tab))
        return std::nullopt;
    placeTabs();
    return getTabIndex(tab);
}

bool TabView::removeChild(DrawingBase* child, bool doCleanup)
{
    if (!getTabIndex(child))
        return false;
    ContentView::removeChild(child, doCleanup);
    placeTabs();
    return true;
}

std::vector<DrawingBase*> TabView::removeAllChildren(bool doCleanup)
{
    std::vector<DrawingBase*> tabs = ContentView::removeAllChildren(doCleanup);
    placeTabs();
    return tabs;
}

DrawingBase* TabView::getTab(int index) const
{
    return childAt(*this, index);
}

std::optional<int> TabView::getTabIndex(const DrawingBase* tab) const
{
    return positionOfChild(*this, tab);
}

void TabView::setDirection(ScrollDirection direction)
{
    if (direction == getDirection())
        return;
    ContentView::setDirection(direction);
    m_content->setPos(0, 0);
    placeTabs();
}

double TabView::getViewLength() const
{
    return static_cast<double>(getChildren().size()) * getFrameLength();
}

void TabView::placeTabs()
{
    int position = 0;
    for (DrawingBase* tab : getChildren())
        tab->setPos(pointAt(getDirection(), position++ * getFrameLength()));
    update();
    // The one tab that is left cannot be scrolled to.
    if (!getScroller() && m_content) {
        m_content->setPos(0, 0);
        m_curIndex = 1;
    }
}

void TabView::onScroll(const ScrollReport& report)
{
    ContentView::onScroll(report);
    if (report.status != kScrollerStatusStop)
        return;
    const int index = unitsScrolled(report.offset, getFrameLength()) + 1;
    m_onTabChanged(index, std::exchange(m_curIndex, index));
}

} // namespace gamehall
