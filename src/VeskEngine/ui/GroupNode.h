// What check boxes and radio buttons have in common.
#pragma once

#include "VeskEngine/ui/Images.h"
#include "VeskEngine/ui/Node.h"

namespace gamehall {

class GroupNode;

/// An item of two pictures, unchecked and checked. It belongs to the group that is its parent.
class GroupItem : public Images {
public:
    explicit GroupItem(const std::vector<ImageSource>& files, const ImageOptions& options = {});

    /// Calls no callback.
    virtual void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    GroupNode* getGroup() const;

    /// A touch on the child, such as a label, counts as one on the item.
    bool addChild(DrawingBase* child) override;

protected:
    void onClick(const TouchEvent& touch) override;

private:
    bool m_checked = false;
};

/// A node whose children are all items. They count from 1, in the order of adding.
class GroupNode : public Node {
public:
    /// Logs and refuses anything but a GroupItem.
    bool addChild(DrawingBase* child) override;
    void addItem(GroupItem* item) { addChild(item); }
    void removeItem(GroupItem* item, bool doCleanup = false);
    /// Returns the item, unless there was none or it is destroyed.
    GroupItem* removeItemByIndex(int index, bool doCleanup = false);

    GroupItem* getItem(int index) const;
    std::optional<int> getItemIndex(const GroupItem* item) const;

    /// Unchecks every item.
    void clear();
    void setEnable(bool enable);

    virtual void onItemClick(GroupItem& item) = 0;

protected:
    std::vector<GroupItem*> items() const;
    /// Nothing for a position without an item.
    std::optional<bool> isItemChecked(int index) const;
};

} // namespace gamehall
