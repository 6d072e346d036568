#pragma once

#include "VeskEngine/ui/GroupNode.h"

namespace gamehall {

/// A button that is selected in its group as the finger comes up. Outside a group it ignores touches.
class RadioButton : public GroupItem {
public:
    /// Without files it shows the class default.
    explicit RadioButton(const std::vector<ImageSource>& files = {}, const ImageOptions& options = {});

    /// Checking a button unchecks the others of its group.
    void setChecked(bool checked) override;

    static void setDefaultImages(std::optional<std::vector<ImageSource>> files = {});
};

/// A group in which at most one button is checked.
class RadioButtonGroup : public GroupNode {
public:
    using ChangeCallback = Callback<void(int newIndex, std::optional<int> oldIndex)>;

    /// A button that is checked already becomes the selection.
    bool addChild(DrawingBase* child) override;
    void addButton(RadioButton* button) { addItem(button); }
    void removeButton(RadioButton* button, bool doCleanup = false) { removeItem(button, doCleanup); }
    GroupItem* removeButtonByIndex(int index, bool doCleanup = false)
    {
        return removeItemByIndex(index, doCleanup);
    }
    std::optional<int> getButtonIndex(const RadioButton* button) const { return getItemIndex(button); }
    RadioButton* getButton(int index) const { return typeOf<RadioButton>(getItem(index)); }

    /// Returns whether the selection changed. Calls no callback.
    bool setSelected(int index);
    std::optional<bool> isSelected(int index) const { return isItemChecked(index); }
    /// The position of the checked button.
    std::optional<int> getResult() const;

    void setOnChange(ChangeCallback callback) { m_onChange = std::move(callback); }
    void onItemClick(GroupItem& item) override;

private:
    ChangeCallback m_onChange;
};

} // namespace gamehall
