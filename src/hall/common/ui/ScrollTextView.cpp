#include "hall/common/ui/ScrollTextView.h"

#include <algorithm>
#include <cmath>

namespace gamehall {
namespace {

constexpr double kBottomMargin = 80;

} // namespace

double ScrollTextView::pageHeight() const
{
    return std::floor(getSize().height);
}

void ScrollTextView::drag(double distance)
{
    onEventTouch({.action = kFingerDown});
    onEventTouch({.action = kFingerUp, .y = distance});
}

void ScrollTextView::onKeyUp()
{
    const double half = std::floor(pageHeight() / 2);
    m_current = std::max(m_current - half, 0.0);
    drag(half);
}

void ScrollTextView::onKeyDown()
{
    const double half = std::floor(pageHeight() / 2);
    if (m_current + pageHeight() <= getViewLength())
        m_current += pageHeight() - half;
    drag(-half);
}

bool ScrollTextView::isBottom() const
{
    return m_current + pageHeight() >= getViewLength() - kBottomMargin;
}

void ScrollTextView::toBottom()
{
    m_current = getViewLength() - pageHeight();
    drag(-m_current);
}

void ScrollTextView::resetOffset()
{
    drag(m_current);
    m_current = 0;
}

} // namespace gamehall
