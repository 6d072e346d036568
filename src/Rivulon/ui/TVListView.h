#pragma once

#include "VeskEngine/ui/Adapter.h"
#include "VeskEngine/ui/Node.h"

#include <deque>
#include <optional>
#include <vector>

namespace gamehall {

/// Shows all items of an adapter, each as long as the first, in one clipped row or column. It takes no keys:
/// its owner binds getViews() to the key manager and scrolls as the focus moves. Items are numbered from 1.
class TVListView : public Node, public AdapterDataChangeListener {
public:
    /// The list owns the adapter, which may be null.
    explicit TVListView(AdapterBase* adapter, double x = 0, double y = 0, double width = 1, double height = 1,
        ScrollDirection direction = kVertical);

    using Node::setSize;
    /// Jumps to offset 0. The items keep their places.
    void setSize(Length width, Length height) override;
    /// A list always clips to its frame, whatever the arguments say.
    void setClip(
        bool enable = true, double x = 0, double y = 0, double width = 0, double height = 0) override;
    void setDirection(ScrollDirection direction = kVertical);
    void setAdapter(AdapterBase* adapter);

    void onAppendData() override;
    void onChangeData() override;
    void onUpdateData(int index) override;

    /// 0 shows the first item at the start; negative offsets bring later ones into view. An animated move
    /// waits for those before it, and an immediate one cancels them.
    void setOffset(double offset, bool doMove = true);
    /// The offset that scrolls just far enough to show the item; nothing for an index past the last.
    std::optional<double> getOffsetWithIndex(int index) const;
    void setSelectedIndex(int index, bool doMove = true);

    /// The milliseconds that a move takes for the length of one item.
    void setAnimTime(int time) { m_animTime = time; }
    int getAnimTime() const { return m_animTime; }

    /// Null for an index without an item.
    DrawingBase* getView(int index) const;
    const std::vector<Ref<DrawingBase>>& getViews() const { return m_views; }

protected:
    void dtor() override;
    virtual double getMoveTimeWitDistance(double distance) const;

private:
    static constexpr int kDefaultAnimTime = 200;

    void releaseViews();
    void releaseView(DrawingBase* view);
    void initViews();
    void addMissingViews();
    DrawingBase* placeView(int index, Point position);
    void onMoveEnd();

    Ref<AdapterBase> m_adapter;
    ScrollDirection m_direction;
    Ref<Node> m_contentView;
    std::vector<Ref<DrawingBase>> m_views;
    /// The lengths of an item and of the list, as they were at the last full layout.
    double m_viewLength = 0;
    double m_length = 0;
    int m_animTime = kDefaultAnimTime;
    bool m_moving = false;
    std::deque<double> m_waitingOffsets;
};

} // namespace gamehall
