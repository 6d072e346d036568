#pragma once

#include "VeskEngine/ui/Node.h"
#include "VeskEngine/ui/Scroller.h"

namespace gamehall {

class ScrollBar;

/// Base of the scrolling views. It clips its content, and keeps a scroller and a scroll bar for as long as
/// the content is longer than the frame. A derived class gives the lengths, feeds the scroller with its
/// touches and moves the content in onScroll().
class ScrollableNode : public Node {
public:
    /// The start or the stop of a rebound, and the edge at which it happens.
    using MarginCallback = Callback<void(ScrollerStatus status, Align edge)>;

    virtual void setDirection(ScrollDirection direction);
    ScrollDirection getDirection() const { return m_direction; }
    /// Below 1 there is no bar. Without an argument the width is the class default.
    void setScrollBarWidth(std::optional<double> width = {});
    void setOnMarginRebounding(MarginCallback callback) { m_onMarginRebounding = std::move(callback); }

    /// Null while the content fits the frame.
    Scroller* getScroller() const { return m_scroller; }
    ScrollBar* getScrollBar() const;

    virtual double getFrameLength() const;
    virtual double getViewLength() const = 0;
    /// Scrolling comes to rest on multiples of this.
    virtual double getUnitLength() const { return 1; }

    /// Makes, adjusts or drops the scroller and the bar after the lengths have changed.
    void update();
    void recreate();
    void stop();
    void gotoTop();
    void gotoBottom();
    void setScrollbarInvisible();

    void setVisible(bool visible) override;
    using Node::setSize;
    void setSize(Length width, Length height) override;

protected:
    ScrollableNode(ScrollDirection direction, double scrollBarWidth);

    /// Where the track of the bar begins.
    virtual double getFrameOffset() const { return 0; }
    virtual bool needScroller() const { return true; }
    virtual bool needScrollBar() const { return m_scrollBarWidth >= 1; }
    virtual double defaultScrollBarWidth() const { return 0; }
    virtual Rect clipRect() const;
    /// An override calls this first and then moves its content.
    virtual void onScroll(const ScrollReport& report);

    void reviseSize() override;
    void revisePos() override;
    void dtor() override;

    void applyClip();
    /// Hears every drag that begins in the view, and keeps its touches from the drawings behind it.
    void takeDrags(TouchCallback callback);
    /// Hands the event to the scroller, if there is one.
    void scrollBy(const TouchEvent& touch);

private:
    bool overflows() const;
    void updateScroller();
    void updateScrollBar();
    void placeScrollBar();

    ScrollDirection m_direction;
    double m_scrollBarWidth;
    Ref<Scroller> m_scroller;
    Ref<ScrollBar> m_scrollBar;
    MarginCallback m_onMarginRebounding;
    bool m_wasMarginRebounding = false;
};

} // namespace gamehall
