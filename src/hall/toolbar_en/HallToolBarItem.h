// An item of the English toolbar, and the entries of its drop-down.
#pragma once

#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/ui/Node.h"
#include "hall/main/HallData.h"
#include "hall/toolbar_en/MenuFrame.h"

#include <vector>

namespace gamehall {

class Text;

/// A view that knows the key entry to which it is bound.
class MenuNode : public Node {
public:
    int getEntry() const { return m_entry; }
    void setEntry(int entry) { m_entry = entry; }

private:
    int m_entry = 0;
};

/// One line of a drop-down.
class ItemText : public MenuNode {
public:
    explicit ItemText(HallEntry data);

    /// Writes the title at `fontSize`, or smaller where it would not fit, and returns the size that it took.
    double fitTitle(double fontSize);
    void setStatus(bool focused);
    /// Opens the function that the entry's id names.
    void onClick() const;

private:
    HallEntry m_data;
    Ref<Text> m_itemTxt;
};

/// An icon and a title, with a drop-down that shows while the item is selected.
class HallToolBarItem : public MenuNode {
public:
    /// Hears the key that has left the drop-down sideways or upward.
    using LeaveCallback = Callback<void(HallToolBarItem&, KeyName)>;

    static constexpr double kEntryPitch = 69;
    static constexpr double kTitleSize = 28;
    /// How far the focus frame glides between an item and its first entry.
    static constexpr double kFrameDrop = 70;

    HallToolBarItem(HallEntry data, LeaveCallback onLeave);

    /// Writes the title at `fontSize`, or smaller where it would not fit, and returns the size that it took.
    double fitTitle(double fontSize);

    void setStatus(bool selected);
    /// Only the coin market acts on Enter.
    void onClick() const;
    /// Whether the key entry is the item's or one of its drop-down's.
    bool hasEntry(int entry) const;

    /// From 1; null beyond the ends.
    ItemText* getItemTxt(int index) const;
    const std::vector<Ref<ItemText>>& getAllItemTxt() const { return m_itemTxt; }
    int getItemNum() const { return static_cast<int>(m_itemTxt.size()); }
    void showSpinner() { setSpinnerVisible(true); }
    void hideSpinner() { setSpinnerVisible(false); }
    /// The entries are built anew when they are next shown.
    void deleteSpinner();

    /// Takes the focus into the drop-down, whose frame stays hidden until setAnim().
    void onToolBarBottom();
    void setAnim() { m_anim.show(); }
    void removeEffect() { m_anim.remove(); }

private:
    void createSpinner();
    void setSpinnerVisible(bool visible);
    void onKeyHandlerEvent(const FocusParam& param);
    void leave(KeyName key);

    HallEntry m_data;
    LeaveCallback m_onLeave;
    std::vector<Ref<ItemText>> m_itemTxt;
    MenuFrame m_anim;
    /// The key with which the focus last left a drop-down entry sideways or upward.
    std::optional<KeyName> m_direction;
};

} // namespace gamehall
