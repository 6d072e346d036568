// The three kinds of table view.
#pragma once

#include "VeskEngine/ui/TableView.h"
#include "VeskEngine/ui/WidgetDefaults.h"

namespace gamehall {

/// A kind of table view with class defaults of its own.
template <TableDefaults WidgetDefaults::*Defaults>
class TableKind : public TableView {
public:
    static void setDefaultScrollBarWidth(std::optional<double> width = {})
    {
        (widgetDefaults().*Defaults).scrollBarWidth = width.value_or(kDefaultScrollBarWidth);
    }
    static void setDefaultMaxClickOffset(std::optional<double> offset = {})
    {
        (widgetDefaults().*Defaults).maxClickOffset = offset.value_or(kDefaultMaxClickOffset);
    }

protected:
    TableKind(Rect frame, Options options)
        : TableView(frame, options, widgetDefaults().*Defaults)
    {
    }
};

/// A vertical list.
class ListView : public TableKind<&WidgetDefaults::listView> {
public:
    explicit ListView(Rect frame = {0, 0, 1, 1})
        : TableKind(frame, {})
    {
    }
};

/// A vertical grid with as many items on a line as fit.
class GridView : public TableKind<&WidgetDefaults::gridView> {
public:
    explicit GridView(Rect frame = {0, 0, 1, 1})
        : TableKind(frame, {.isMultiItems = true})
    {
    }
};

/// Horizontal pages, one for each item, without a scroll bar.
class ViewPager : public TableKind<&WidgetDefaults::viewPager> {
public:
    explicit ViewPager(Rect frame = {0, 0, 1, 1});

    /// Pages count from 1. Does nothing for a page that does not exist, or while all pages fit the frame.
    void setPage(int page);
    /// 0 until scrolling has first come to rest.
    int getCurPage() const { return m_curPage; }
    void setOnPageChanged(Callback<void(int newPage, int oldPage)> callback)
    {
        m_onPageChanged = std::move(callback);
    }
    /// Does nothing: the pager keeps the scroll reports for itself.
    void setOnScroll(ScrollCallback) override {}

private:
    void onPageScroll(const ScrollReport& report, int firstItem);

    int m_curPage = 0;
    Callback<void(int, int)> m_onPageChanged;
};

} // namespace gamehall
