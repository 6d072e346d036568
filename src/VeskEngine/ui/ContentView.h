#pragma once

#include "VeskEngine/ui/ScrollableNode.h"

namespace gamehall {

/// A scrolling view whose children live in an inner node, which moves with the offset.
class ContentView : public ScrollableNode {
public:
    bool addChild(DrawingBase* child) override;
    bool removeChild(DrawingBase* child, bool doCleanup = false) override;
    std::vector<DrawingBase*> removeAllChildren(bool doCleanup = true) override;
    std::vector<DrawingBase*> getChildren() const override;
    DrawingBase* getChildByName(std::string_view name) const override;

    void onEventDrag(const TouchEvent& touch) { scrollBy(touch); }

protected:
    explicit ContentView(double scrollBarWidth);

    void onScroll(const ScrollReport& report) override;

    /// Empty once the view is destroyed.
    Ref<Node> m_content;
};

} // namespace gamehall
