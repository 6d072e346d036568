#include "VeskEngine/ui/RadioButton.h"

#include "VeskEngine/ui/WidgetDefaults.h"

namespace gamehall {

RadioButton::RadioButton(const std::vector<ImageSource>& files, const ImageOptions& options)
    : GroupItem(files.empty() ? widgetDefaults().radioButtonImages.get() : files, options)
{
}

void RadioButton::setChecked(bool checked)
{
    if (checked == isChecked())
        return;
    GroupItem::setChecked(checked);
    auto* group = typeOf<RadioButtonGroup>(getGroup());
    if (checked && group)
        group->setSelected(group->getItemIndex(this).value_or(0));
}

void RadioButton::setDefaultImages(std::optional<std::vector<ImageSource>> files)
{
    widgetDefaults().radioButtonImages.set(std::move(files));
}

bool RadioButtonGroup::addChild(DrawingBase* child)
{
    if (!GroupNode::addChild(child))
        return false;
    const auto* item = typeOf<GroupItem>(child);
    if (item->isChecked())
        setSelected(getItemIndex(item).value_or(0));
    return true;
}

bool RadioButtonGroup::setSelected(int index)
{
    GroupItem* chosen = getItem(index);
    if (!chosen)
        return false;
    const bool changed = getResult() != index;
    for (GroupItem* item : items()) {
        if (item != chosen && item->isChecked())
            item->setChecked(false);
    }
    if (!chosen->isChecked())
        chosen->setChecked(true);
    return changed;
}

std::optional<int> RadioButtonGroup::getResult() const
{
    const std::vector<GroupItem*> buttons = items();
    const auto checked = std::ranges::find_if(buttons, &GroupItem::isChecked);
    return checked == buttons.end() ? std::nullopt : getItemIndex(*checked);
}

void RadioButtonGroup::onItemClick(GroupItem& item)
{
    const std::optional<int> before = getResult();
    const std::optional<int> index = getItemIndex(&item);
    if (index && setSelected(*index))
        m_onChange(*index, before);
}

} // namespace gamehall
