#pragma once

#include "VeskEngine/ui/ContentView.h"

namespace gamehall {

/// A container whose children scroll. Its content reaches to their far edge or, with automatic positioning,
/// is as long as all of them stacked in the order of adding.
class ScrollView : public ContentView {
public:
    explicit ScrollView(Rect frame = {0, 0, 1, 1}, bool autoPositionChildren = false);

    void setDirection(ScrollDirection direction) override;
    using ContentView::setSize;
    void setSize(Length width, Length height) override;
    double getViewLength() const override;

    bool addChild(DrawingBase* child) override;
    /// With automatic positioning this empties the content; no other removal shortens it.
    std::vector<DrawingBase*> removeAllChildren(bool doCleanup = true) override;

    static void setDefaultScrollBarWidth(std::optional<double> width = {});

protected:
    double defaultScrollBarWidth() const override;

    /// Where the content ends; only the coordinate along the direction counts.
    Point m_contentEnd;

private:
    bool m_autoPositionChildren;
};

} // namespace gamehall
