#pragma once

#include "hall/main/components/Spinner.h"

namespace gamehall {

/// An item of the Chinese toolbar: an icon and a title, or the wider picture that heads the games.
class ToolBarItem : public Node, public MenuSelection {
public:
    explicit ToolBarItem(HallEntry entry);

    const HallEntry& getData() const { return m_data; }
    void showLight(bool flag);
    /// Shows the separator at the right, which closes the row.
    void showLine();
    const HallEntry* getSelectedItemData() const override;

    // The bar sets these.
    Ref<Spinner> spinner;
    /// The key entry to which the item is bound.
    int selfEntry = 0;

private:
    HallEntry m_data;
};

} // namespace gamehall
