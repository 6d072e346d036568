#pragma once

#include "VeskEngine/ui/Adapter.h"
#include "VeskEngine/ui/ScrollableNode.h"

namespace gamehall {

struct TableDefaults;

/// Shows the items of an adapter in lines, and holds views only for the lines in its frame. Every item is
/// taken to have the size of the first. Items are numbered from 1.
class TableView : public ScrollableNode, public AdapterDataChangeListener {
public:
    struct Options {
        /// Makes the frame a whole number of items long, and lets scrolling rest on their edges.
        bool autoAlignToItemEdge = false;
        /// Puts as many items on a line as fit, and at least one.
        bool isMultiItems = false;
    };
    struct ItemClick {
        AdapterBase* adapter = nullptr;
        DrawingBase* view = nullptr;
        int index = 0;
        /// In the view's own space.
        Point point;
    };
    /// Hears every report of the scroller, with the first item held and the number of views held.
    using ScrollCallback = Callback<void(const ScrollReport& report, int itemIndex, int viewCount)>;

    explicit TableView(Rect frame = {0, 0, 1, 1});
    TableView(Rect frame, Options options);

    /// Takes the adapter over, and destroys the former one.
    void setAdapter(AdapterBase* adapter);
    AdapterBase* getAdapter() const { return m_adapter; }
    void setDirection(ScrollDirection direction) override;
    /// Scrolls so that the item's line begins the frame, as far as the content reaches.
    void setShowingIndex(int index);

    void setOnItemClick(Callback<void(const ItemClick&)> callback) { m_onItemClick = std::move(callback); }
    virtual void setOnScroll(ScrollCallback callback) { m_onScroll = std::move(callback); }
    /// A gesture is a click when it moves less than this. Without an argument, the class default.
    void setMaxClickOffset(std::optional<double> offset = {});
    void onEventDrag(const TouchEvent& touch);

    void onAppendData() override;
    void onChangeData() override;
    void onUpdateData(int index) override;

    double getFrameLength() const override;
    double getViewLength() const override { return totalLines() * itemLength(); }
    double getUnitLength() const override;

    /// These hold for the derived kinds too, unless they have their own.
    static void setDefaultScrollBarWidth(std::optional<double> width = {});
    static void setDefaultMaxClickOffset(std::optional<double> offset = {});

protected:
    /// `defaults` are those of the derived kind.
    TableView(Rect frame, Options options, const TableDefaults& defaults);

    double getFrameOffset() const override;
    bool needScroller() const override { return m_adapter; }
    double defaultScrollBarWidth() const override;
    Rect clipRect() const override;
    void onScroll(const ScrollReport& report) override;
    void reviseSize() override;
    void dtor() override;

private:
    double itemLength() const;
    double itemEdgeLength() const;
    int itemsPerLine() const;
    int totalLines() const;
    int shownLines() const;
    /// Where the centred lines begin across the direction.
    double crossOffset() const;

    void rebuild();
    void measureItem();
    void showOffset(double offset);
    void holdItems(int first, int last);
    void holdItem(int index);
    void giveBack(DrawingBase* view);
    void clickAt(Point onScreen);

    Options m_options;
    const TableDefaults& m_defaults;
    Ref<AdapterBase> m_adapter;
    Size m_itemSize;
    /// By item number.
    std::map<int, Ref<DrawingBase>> m_views;
    double m_offset = 0;

    double m_maxClickOffset = 0;
    Point m_down;
    Callback<void(const ItemClick&)> m_onItemClick;
    ScrollCallback m_onScroll;
};

} // namespace gamehall
