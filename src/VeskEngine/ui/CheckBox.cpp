#include "VeskEngine/ui/CheckBox.h"

#include "VeskEngine/ui/WidgetDefaults.h"

namespace gamehall {

CheckBox::CheckBox(const std::vector<ImageSource>& files, const ImageOptions& options)
    : GroupItem(files.empty() ? widgetDefaults().checkBoxImages.get() : files, options)
{
}

void CheckBox::setDefaultImages(std::optional<std::vector<ImageSource>> files)
{
    widgetDefaults().checkBoxImages.set(std::move(files));
}

void CheckBox::onClick(const TouchEvent& touch)
{
    if (touch.action != kFingerDown)
        return;
    if (GroupNode* group = getGroup()) {
        group->onItemClick(*this);
    } else {
        setChecked(!isChecked());
        m_onChange(isChecked());
    }
}

void CheckBoxGroup::setChecked(int index, bool checked)
{
    if (GroupItem* item = getItem(index))
        item->setChecked(checked);
}

std::vector<int> CheckBoxGroup::getResult() const
{
    std::vector<int> positions;
    int position = 0;
    for (const GroupItem* item : items()) {
        ++position;
        if (item->isChecked())
            positions.push_back(position);
    }
    return positions;
}

std::vector<bool> CheckBoxGroup::getResultPairs() const
{
    std::vector<bool> states;
    for (const GroupItem* item : items())
        states.push_back(item->isChecked());
    return states;
}

void CheckBoxGroup::onItemClick(GroupItem& item)
{
    const std::optional<int> index = getItemIndex(&item);
    if (!index)
        return;
    item.setChecked(!item.isChecked());
    m_onChange(*index, item.isChecked());
}

} // namespace gamehall
