#include "VeskEngine/ui/ListView.h"

namespace gamehall {

ViewPager::ViewPager(Rect frame)
    : TableKind(frame, {.autoAlignToItemEdge = true})
{
    setDefaultScrollBarWidth(0);
    setScrollBarWidth();
    setDirection(kHorizontal);
    TableView::setOnScroll(handler(this, &ViewPager::onPageScroll));
}

void ViewPager::setPage(int page)
{
    Scroller* scroller = getScroller();
    if (!scroller || page < 1 || page > getAdapter()->getCount() || page == m_curPage)
        return;
    scroller->stop();
    scroller->setOffset(-getUnitLength() * (page - 1));
}

void ViewPager::onPageScroll(const ScrollReport& report, int firstItem)
{
    if (report.status == kScrollerStatusStop && firstItem != m_curPage)
        m_onPageChanged(firstItem, std::exchange(m_curPage, firstItem));
}

} // namespace gamehall
