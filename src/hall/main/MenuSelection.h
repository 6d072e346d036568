#pragma once

namespace gamehall {

struct HallEntry;

/// What the hall's controller asks of the toolbar item that `HALL_TOOLBAR_HANDLER` names.
class MenuSelection {
public:
    virtual ~MenuSelection() = default;

    /// The selected entry of the item's drop-down; null when there is none.
    virtual const HallEntry* getSelectedItemData() const = 0;
};

} // namespace gamehall
