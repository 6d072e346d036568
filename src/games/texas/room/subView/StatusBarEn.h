#pragma once

#include "VeskEngine/core/EventId.h"
#include "VeskEngine/ui/Node.h"
#include "games/texas/event/RoomEventData.h"

#include <vector>

namespace gamehall {

class Image;
class MoveEffectAnim;
struct FocusParam;

/// The row of menu icons in the room's top left corner. It takes the remote's keys when it is handed the
/// focus, and gives them back on Down.
class StatusBarEn : public Node {
public:
    struct Item {
        std::string icon;
        /// Dispatched with `param` on Enter.
        EventId<RoomMenuIndex> event;
        RoomMenuIndex param{};
    };

    /// There must be at least one item.
    explicit StatusBarEn(std::vector<Item> items);

    /// The icon that has the focus, or had it last.
    Image* getFocus() const { return m_MenuItems.at(m_nFocus); }
    /// Counts from 1.
    Image* getItemByIndex(size_t index = 1) const { return m_MenuItems.at(index - 1); }
    /// Takes the focus. The caller's frame moves along, so that it can glide back from the right icon.
    void refreshFocus(MoveEffectAnim* frame);

private:
    void onKeyHandlerEvent(const FocusParam& param);
    void refreshChoose();

    std::vector<Item> mMenuData;
    std::vector<Ref<Image>> m_MenuItems;
    size_t m_nFocus = 0;
    Ref<MoveEffectAnim> m_anim;
    Ref<MoveEffectAnim> outAnimObj;
};

} // namespace gamehall
