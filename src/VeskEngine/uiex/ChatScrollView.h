#pragma once

#include "VeskEngine/ui/ScrollView.h"

namespace gamehall {

/// A vertical list of items that are kept in order and without gaps, as the lines of a chat. Positions count
/// from 1.
class ChatScrollView : public ScrollView {
public:
    enum class DroppingEnd { Bottom = 1, Top = 2 };

    using ScrollView::ScrollView;

    /// A full list drops an item from that end to take a new one. A capacity of 0 is no limit.
    void setVolume(int capacity = 0, DroppingEnd droppingEnd = DroppingEnd::Bottom);
    /// Counts for onEvent() only.
    void setEnable(bool enable) { m_enable = enable; }
    /// Asks for a bar although the scroll-bar width is below 1.
    void setNeedScrollBar(bool wanted) { m_wantsScrollBar = wanted; }

    bool addChild(DrawingBase* child) override;
    /// A position beyond the end appends.
    bool insertChild(DrawingBase* child, int position);
    /// Always destroys the item.
    bool removeChild(DrawingBase* child, bool doCleanup = true) override;
    std::vector<DrawingBase*> removeAllChildren(bool doCleanup = true) override;
    /// The items from top to bottom.
    std::vector<DrawingBase*> getChildren() const override;

    void scrollToBottom();
    /// Scrolls by a drag that the caller routes here.
    void onEvent(const TouchEvent& touch);

protected:
    bool needScrollBar() const override { return m_wantsScrollBar || ScrollView::needScrollBar(); }

private:
    /// False for an item that has been destroyed or given to another parent.
    bool holds(const DrawingBase* item) const;
    void makeRoom();
    void restack();

    std::vector<Ref<DrawingBase>> m_items;
    int m_capacity = 0;
    DroppingEnd m_droppingEnd = DroppingEnd::Bottom;
    bool m_enable = true;
    bool m_wantsScrollBar = false;
};

} // namespace gamehall
