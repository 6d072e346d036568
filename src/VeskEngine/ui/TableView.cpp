#include "VeskEngine/ui/TableView.h"

#include "VeskEngine/ui/Axis.h"
#include "VeskEngine/ui/Touch.h"
#include "VeskEngine/ui/WidgetDefaults.h"

namespace gamehall {
namespace {

double scrollBarWidthOf(const TableDefaults& kind)
{
    return kind.scrollBarWidth.value_or(
        widgetDefaults().tableView.scrollBarWidth.value_or(kDefaultScrollBarWidth));
}

} // namespace

TableView::TableView(Rect frame)
    : TableView(frame, Options{})
{
}

TableView::TableView(Rect frame, Options options)
    : TableView(frame, options, widgetDefaults().tableView)
{
}

TableView::TableView(Rect frame, Options options, const TableDefaults& defaults)
    : ScrollableNode(kVertical, scrollBarWidthOf(defaults))
    , m_options(options)
    , m_defaults(defaults)
{
    setMaxClickOffset();
    setPos(frame.x, frame.y);
    setSize(frame.size());
    takeDrags(handler(this, &TableView::onEventDrag));
}

void TableView::dtor()
{
    setAdapter(nullptr);
    ScrollableNode::dtor();
}

void TableView::setAdapter(AdapterBase* adapter)
{
    holdItems(1, 0);
    if (adapter != m_adapter) {
        gamehall::destroy(m_adapter);
        m_adapter = adapter;
        if (adapter) {
            adopt(*adapter);
            adapter->setEventListener(this);
        }
    }
    rebuild();
}

void TableView::setDirection(ScrollDirection direction)
{
    if (direction == getDirection())
        return;
    ScrollableNode::setDirection(direction);
    onChangeData();
}

void TableView::setShowingIndex(int index)
{
    Scroller* scroller = getScroller();
    if (!scroller)
        return;
    const int line = (index - 1) / itemsPerLine();
    const double start = line * itemLength();
    scroller->stop();
    scroller->setOffset(std::clamp(-start, getFrameLength() - getViewLength(), 0.0));
}

void TableView::setMaxClickOffset(std::optional<double> offset)
{
    const double inherited = widgetDefaults().tableView.maxClickOffset.value_or(kDefaultMaxClickOffset);
    m_maxClickOffset = offset.value_or(m_defaults.maxClickOffset.value_or(inherited));
}

void TableView::onAppendData()
{
    // The first items of a list that began empty.
    if (itemLength() <= 0) {
        onChangeData();
        return;
    }
    update();
    showOffset(m_offset);
}

void TableView::onChangeData()
{
    holdItems(1, 0);
    rebuild();
}

void TableView::onUpdateData(int index)
{
    const auto held = m_views.extract(index);
    if (!held)
        return;
    giveBack(held.mapped());
    showOffset(m_offset);
}

void TableView::rebuild()
{
    measureItem();
    applyClip();
    recreate();
    showOffset(0);
}

void TableView::measureItem()
{
    DrawingBase* first = m_adapter ? m_adapter->getView(1) : nullptr;
    m_itemSize = first ? first->getSize() : Size();
    if (first)
        m_adapter->releaseView(first);
}

void TableView::reviseSize()
{
    ScrollableNode::reviseSize();
    showOffset(getScroller() ? m_offset : 0);
}

double TableView::itemLength() const
{
    return along(getDirection(), m_itemSize);
}

double TableView::itemEdgeLength() const
{
    return across(getDirection(), m_itemSize);
}

int TableView::itemsPerLine() const
{
    if (!m_options.isMultiItems || itemEdgeLength() <= 0)
        return 1;
    return std::max(1, static_cast<int>(across(getDirection(), getSize()) / itemEdgeLength()));
}

int TableView::totalLines() const
{
    return m_adapter ? (m_adapter->getCount() + itemsPerLine() - 1) / itemsPerLine() : 0;
}

int TableView::shownLines() const
{
    if (itemLength() <= 0)
        return 0;
    return static_cast<int>(std::min<double>(std::ceil(getFrameLength() / itemLength()), totalLines()));
}

double TableView::getUnitLength() const
{
    return m_options.autoAlignToItemEdge && itemLength() > 0 ? itemLength() : 1;
}

double TableView::getFrameLength() const
{
    return std::floor(along(getDirection(), getSize()) / getUnitLength()) * getUnitLength();
}

double TableView::getFrameOffset() const
{
    return (along(getDirection(), getSize()) - getFrameLength()) / 2;
}

double TableView::crossOffset() const
{
    return (across(getDirection(), getSize()) - itemsPerLine() * itemEdgeLength()) / 2;
}

Rect TableView::clipRect() const
{
    if (!m_adapter || !m_options.autoAlignToItemEdge)
        return ScrollableNode::clipRect();
    const ScrollDirection direction = getDirection();
    const Point corner = pointAt(direction, getFrameOffset());
    const Point extent = pointAt(direction, getFrameLength(), across(direction, getSize()));
    return {corner.x, corner.y, extent.x, extent.y};
}

void TableView::onScroll(const ScrollReport& report)
{
    ScrollableNode::onScroll(report);
    showOffset(report.offset);
    m_onScroll(report, m_views.empty() ? 1 : m_views.begin()->first, static_cast<int>(m_views.size()));
}

void TableView::showOffset(double offset)
{
    m_offset = offset;
    int lineCount = shownLines();
    if (lineCount <= 0 || isDestroyed()) {
        holdItems(1, 0);
        return;
    }

    int firstLine = 0;
    if (offset < 0 && offset < getFrameLength() - getViewLength()) {
        firstLine = totalLines() - lineCount;
    } else if (offset < 0) {
        firstLine = unitsScrolled(offset, itemLength());
        ++lineCount;
    }

    const int perLine = itemsPerLine();
    holdItems(firstLine * perLine + 1, std::min((firstLine + lineCount) * perLine, m_adapter->getCount()));

    const Point origin = pointAt(getDirection(), getFrameOffset() + offset, crossOffset());
    for (const auto& [index, view] : m_views) {
        const int line = (index - 1) / perLine;
        const int column = (index - 1) % perLine;
        view->setPos(origin + pointAt(getDirection(), line * itemLength(), column * itemEdgeLength()));
    }
}

/// Ends with views for exactly the items from `first` to `last`.
void TableView::holdItems(int first, int last)
{
    for (int index = first; index <= last; ++index) {
        if (!m_views[index])
            holdItem(index);
    }
    for (auto held = m_views.begin(); held != m_views.end();) {
        if (held->second && held->first >= first && held->first <= last) {
            ++held;
            continue;
        }
        DrawingBase* view = held->second;
        held = m_views.erase(held);
        giveBack(view);
    }
}

void TableView::holdItem(int index)
{
    DrawingBase* view = m_adapter->getView(index);
    m_views[index] = view;
    addChild(view);
}

void TableView::giveBack(DrawingBase* view)
{
    if (!view)
        return;
    removeChild(view);
    if (m_adapter)
        m_adapter->releaseView(view);
    else
        view->destroy();
}

void TableView::onEventDrag(const TouchEvent& touch)
{
    scrollBy(touch);
    if (touch.action == kFingerDown)
        m_down = touchPoint(touch);
    else if (isRelease(touch) && strayFrom(m_down, touch) < m_maxClickOffset)
        clickAt(touchPoint(touch));
}

void TableView::clickAt(Point onScreen)
{
    if (m_views.empty() || itemEdgeLength() <= 0)
        return;
    const Point point = convertSurfacePointToView(onScreen);
    const double lengthwise = along(getDirection(), point) - getFrameOffset();
    const double crosswise = across(getDirection(), point) - crossOffset();
    if (lengthwise < 0 || lengthwise > getFrameLength() || crosswise < 0
        || crosswise > itemsPerLine() * itemEdgeLength())
        return;

    // A point on a boundary belongs to the earlier line or item.
    const int line = static_cast<int>(std::ceil((lengthwise - m_offset) / itemLength()));
    const int column = std::max(1, static_cast<int>(std::ceil(crosswise / itemEdgeLength())));
    const auto held = m_views.find((line - 1) * itemsPerLine() + column);
    if (held == m_views.end() || !held->second)
        return;
    DrawingBase* view = held->second;
    m_onItemClick(ItemClick{m_adapter, view, held->first, view->convertSurfacePointToView(onScreen)});
}

double TableView::defaultScrollBarWidth() const
{
    return scrollBarWidthOf(m_defaults);
}

void TableView::setDefaultScrollBarWidth(std::optional<double> width)
{
    widgetDefaults().tableView.scrollBarWidth = width;
}

void TableView::setDefaultMaxClickOffset(std::optional<double> offset)
{
    widgetDefaults().tableView.maxClickOffset = offset;
}

} // namespace gamehall
