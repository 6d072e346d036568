#pragma once

#include "VeskEngine/ui/GroupNode.h"

namespace gamehall {

/// A box that toggles as the finger goes down, alone or in a group.
class CheckBox : public GroupItem {
public:
    /// Without files it shows the class default.
    explicit CheckBox(const std::vector<ImageSource>& files = {}, const ImageOptions& options = {});

    /// Called only while the box is outside a group.
    void setOnChange(Callback<void(bool checked)> callback) { m_onChange = std::move(callback); }

    static void setDefaultImages(std::optional<std::vector<ImageSource>> files = {});

protected:
    void onClick(const TouchEvent& touch) override;

private:
    Callback<void(bool)> m_onChange;
};

/// A group in which any number of boxes may be checked.
class CheckBoxGroup : public GroupNode {
public:
    void addCheckBox(CheckBox* box) { addItem(box); }
    void removeCheckBox(CheckBox* box, bool doCleanup = false) { removeItem(box, doCleanup); }
    GroupItem* removeCheckBoxByIndex(int index, bool doCleanup = false)
    {
        return removeItemByIndex(index, doCleanup);
    }
    std::optional<int> getCheckBoxIndex(const CheckBox* box) const { return getItemIndex(box); }
    CheckBox* getCheckBox(int index) const { return typeOf<CheckBox>(getItem(index)); }

    /// Calls no callback.
    void setChecked(int index, bool checked);
    std::optional<bool> isChecked(int index) const { return isItemChecked(index); }
    /// The positions of the checked boxes.
    std::vector<int> getResult() const;
    /// The state of every box, in order.
    std::vector<bool> getResultPairs() const;

    void setOnChange(Callback<void(int index, bool checked)> callback) { m_onChange = std::move(callback); }
    void onItemClick(GroupItem& item) override;

private:
    Callback<void(int, bool)> m_onChange;
};

} // namespace gamehall
