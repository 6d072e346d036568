#include "VeskEngine/ui/ContentView.h"

#include "VeskEngine/ui/Axis.h"

namespace gamehall {

ContentView::ContentView(double scrollBarWidth)
    : ScrollableNode(kVertical, scrollBarWidth)
    , m_content(create<Node>())
{
    ScrollableNode::addChild(m_content);
    takeDrags(handler(this, &ContentView::onEventDrag));
}

bool ContentView::addChild(DrawingBase* child)
{
    return m_content ? m_content->addChild(child) : ScrollableNode::addChild(child);
}

bool ContentView::removeChild(DrawingBase* child, bool doCleanup)
{
    return m_content && m_content->removeChild(child, doCleanup);
}

std::vector<DrawingBase*> ContentView::removeAllChildren(bool doCleanup)
{
    return m_content ? m_content->removeAllChildren(doCleanup) : std::vector<DrawingBase*>();
}

std::vector<DrawingBase*> ContentView::getChildren() const
{
    return m_content ? m_content->getChildren() : std::vector<DrawingBase*>();
}

DrawingBase* ContentView::getChildByName(std::string_view name) const
{
    return m_content ? m_content->getChildByName(name) : nullptr;
}

void ContentView::onScroll(const ScrollReport& report)
{
    ScrollableNode::onScroll(report);
    if (m_content)
        setPosAlong(getDirection(), *m_content, report.offset);
}

} // namespace gamehall
