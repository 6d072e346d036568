#include "VeskEngine/ui/GroupNode.h"

#include "VeskEngine/ui/ChildPositions.h"
#include "platform/Log.h"

namespace gamehall {

GroupItem::GroupItem(const std::vector<ImageSource>& files, const ImageOptions& options)
    : Images(files, options)
{
    takeTouches(*this);
}

void GroupItem::setChecked(bool checked)
{
    if (std::exchange(m_checked, checked) != checked)
        setImageIndex(checked ? 1 : 0);
}

GroupNode* GroupItem::getGroup() const
{
    return typeOf<GroupNode>(getParent());
}

bool GroupItem::addChild(DrawingBase* child)
{
    if (!Images::addChild(child))
        return false;
    takeTouches(*child);
    return true;
}

void GroupItem::onClick(const TouchEvent& touch)
{
    if (touch.action == kFingerUp && getGroup())
        getGroup()->onItemClick(*this);
}

bool GroupNode::addChild(DrawingBase* child)
{
    if (typeOf<GroupItem>(child))
        return Node::addChild(child);
    logInfo("The child adding to GroupNode is not a GroupItem");
    return false;
}

void GroupNode::removeItem(GroupItem* item, bool doCleanup)
{
    if (getItemIndex(item))
        removeChild(item, doCleanup);
}

GroupItem* GroupNode::removeItemByIndex(int index, bool doCleanup)
{
    const Ref<GroupItem> item = getItem(index);
    removeItem(item, doCleanup);
    return item;
}

GroupItem* GroupNode::getItem(int index) const
{
    return typeOf<GroupItem>(childAt(*this, index));
}

std::optional<int> GroupNode::getItemIndex(const GroupItem* item) const
{
    return positionOfChild(*this, item);
}

void GroupNode::clear()
{
    for (GroupItem* item : items())
        item->setChecked(false);
}

void GroupNode::setEnable(bool enable)
{
    for (GroupItem* item : items())
        item->setEnable(enable);
}

std::vector<GroupItem*> GroupNode::items() const
{
    std::vector<GroupItem*> items;
    std::ranges::transform(getChildren(), std::back_inserter(items), typeOf<GroupItem>);
    return items;
}

std::optional<bool> GroupNode::isItemChecked(int index) const
{
    const GroupItem* item = getItem(index);
    return item ? std::optional(item->isChecked()) : std::nullopt;
}

} // namespace gamehall
