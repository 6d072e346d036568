#include "Rivulon/ui/TVListView.h"

#include "Rivulon/actions/Actions.h"
#include "VeskEngine/ui/Axis.h"
#include "wire/Json.h"

#include <cmath>

namespace gamehall {

TVListView::TVListView(
    AdapterBase* adapter, double x, double y, double width, double height, ScrollDirection direction)
    : m_direction(direction)
    , m_contentView(add<Node>())
{
    m_contentView->setSize(width, height);
    setPos(checkint(x), checkint(y));
    setSize(width, height);
    setAdapter(adapter);
}

void TVListView::dtor()
{
    gamehall::destroy(m_adapter);
    Node::dtor();
}

void TVListView::setSize(Length width, Length height)
{
    Node::setSize(width, height);
    setClip();
    setOffset(0, false);
}

void TVListView::setClip(bool, double, double, double, double)
{
    Node::setClip(true, 0, 0, getSize().width, getSize().height);
}

void TVListView::setDirection(ScrollDirection direction)
{
    if (std::exchange(m_direction, direction) != direction)
        onChangeData();
}

void TVListView::setAdapter(AdapterBase* adapter)
{
    releaseViews();
    if (adapter != m_adapter) {
        gamehall::destroy(m_adapter);
        m_adapter = adapter;
    }
    if (adapter) {
        adopt(*adapter);
        adapter->setEventListener(this);
    }
    initViews();
}

void TVListView::onAppendData()
{
    // Without a first item there has been nothing to measure.
    if (m_views.empty())
        initViews();
    else
        addMissingViews();
}

void TVListView::onChangeData()
{
    releaseViews();
    initViews();
}

void TVListView::onUpdateData(int index)
{
    DrawingBase* old = getView(index);
    if (!old)
        return;
    const Point position = old->getPos();
    releaseView(old);
    m_views[index - 1] = placeView(index, position);
}

void TVListView::releaseViews()
{
    for (DrawingBase* view : std::exchange(m_views, {}))
        releaseView(view);
}

void TVListView::releaseView(DrawingBase* view)
{
    if (!view)
        return;
    m_contentView->removeChild(view);
    m_adapter->releaseView(view);
}

void TVListView::initViews()
{
    setOffset(0, false);
    DrawingBase* first = m_adapter ? m_adapter->getView(1) : nullptr;
    if (!first)
        return;
    m_viewLength = along(m_direction, first->getSize());
    m_length = along(m_direction, getSize());
    m_adapter->releaseView(first);
    addMissingViews();
}

void TVListView::addMissingViews()
{
    const int count = m_adapter->getCount();
    for (int index = static_cast<int>(m_views.size()) + 1; index <= count; ++index)
        m_views.emplace_back(placeView(index, pointAt(m_direction, (index - 1) * m_viewLength)));
    const Point extent = pointAt(m_direction, count * m_viewLength, across(m_direction, getSize()));
    m_contentView->setSize(extent.x, extent.y);
}

DrawingBase* TVListView::placeView(int index, Point position)
{
    DrawingBase* view = m_adapter->getView(index);
    if (view) {
        m_contentView->addChild(view);
        view->setPos(position);
    }
    return view;
}

void TVListView::setOffset(double offset, bool doMove)
{
    const Point target = pointAt(m_direction, checkint(offset));
    if (!doMove || m_animTime <= 0) {
        m_contentView->stopAllAction();
        m_moving = false;
        m_waitingOffsets.clear();
        m_contentView->setPos(target);
        return;
    }
    if (m_moving) {
        m_waitingOffsets.push_back(offset);
        return;
    }
    const double time =
        getMoveTimeWitDistance(std::abs(along(m_direction, target - m_contentView->getPos())));
    if (time <= 0) {
        m_contentView->setPos(target);
        onMoveEnd();
        return;
    }
    m_moving = true;
    m_contentView->runAction(MoveTo::create(
        {.x = target.x, .y = target.y, .time = time, .onComplete = handler(this, &TVListView::onMoveEnd)}));
}

void TVListView::onMoveEnd()
{
    m_moving = false;
    if (m_waitingOffsets.empty())
        return;
    const double next = m_waitingOffsets.front();
    m_waitingOffsets.pop_front();
    setOffset(next);
}

double TVListView::getMoveTimeWitDistance(double distance) const
{
    return m_viewLength > 0 ? m_animTime * distance / m_viewLength : 0;
}

std::optional<double> TVListView::getOffsetWithIndex(int index) const
{
    if (index < 0 || index > std::ssize(m_views))
        return std::nullopt;
    return std::min(0.0, m_length - index * m_viewLength);
}

void TVListView::setSelectedIndex(int index, bool doMove)
{
    if (const std::optional<double> offset = getOffsetWithIndex(index); offset && !m_views.empty())
        setOffset(*offset, doMove);
}

DrawingBase* TVListView::getView(int index) const
{
    return index >= 1 && index <= std::ssize(m_views) ? m_views[index - 1].get() : nullptr;
}

} // namespace gamehall
