#include "VeskEngine/uiex/ChatScrollView.h"

#include "VeskEngine/ui/Axis.h"

#include <algorithm>
#include <limits>

namespace gamehall {

void ChatScrollView::setVolume(int capacity, DroppingEnd droppingEnd)
{
    m_capacity = capacity;
    m_droppingEnd = droppingEnd;
}

bool ChatScrollView::addChild(DrawingBase* child)
{
    if (child)
        child->setAlign(kAlignTopLeft);
    return insertChild(child, std::numeric_limits<int>::max());
}

bool ChatScrollView::insertChild(DrawingBase* child, int position)
{
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): ScrollView would put the child at the end.
    if (!ContentView::addChild(child))
        return false;
    std::erase_if(m_items, [&](DrawingBase* item) { return !holds(item) || item == child; });
    makeRoom();
    child->setPos(m_contentEnd.x, std::nullopt);
    const int itemsBefore = std::clamp(position, 1, static_cast<int>(m_items.size()) + 1) - 1;
    m_items.insert(m_items.begin() + itemsBefore, child);
    restack();
    return true;
}

void ChatScrollView::makeRoom()
{
    if (m_capacity <= 0 || std::ssize(m_items) < m_capacity)
        return;
    const auto dropped = m_droppingEnd == DroppingEnd::Top ? m_items.begin() : m_items.end() - 1;
    DrawingBase* item = *dropped;
    m_items.erase(dropped);
    item->destroy();
}

bool ChatScrollView::removeChild(DrawingBase* child, bool /*doCleanup*/)
{
    if (!holds(child) || std::erase(m_items, child) == 0)
        return false;
    child->destroy();
    restack();
    return true;
}

std::vector<DrawingBase*> ChatScrollView::removeAllChildren(bool doCleanup)
{
    m_items.clear();
    restack();
    return ScrollView::removeAllChildren(doCleanup);
}

std::vector<DrawingBase*> ChatScrollView::getChildren() const
{
    std::vector<DrawingBase*> items;
    std::ranges::copy_if(
        m_items, std::back_inserter(items), [this](DrawingBase* item) { return holds(item); });
    return items;
}

bool ChatScrollView::holds(const DrawingBase* item) const
{
    return item && m_content && item->getParent() == m_content;
}

void ChatScrollView::restack()
{
    m_contentEnd.y = 0;
    for (DrawingBase* item : getChildren()) {
        setPosAlong(kVertical, *item, m_contentEnd.y);
        m_contentEnd.y += item->getSize().height;
    }
    update();
    // Without a scroller nothing could bring the first items back.
    if (!getScroller() && m_content)
        m_content->setPos(0, 0);
}

void ChatScrollView::scrollToBottom()
{
    if (getScroller())
        gotoBottom();
    else
        onScroll({});
}

void ChatScrollView::onEvent(const TouchEvent& touch)
{
    if (getVisible() && m_enable)
        scrollBy(touch);
}

} // namespace gamehall
