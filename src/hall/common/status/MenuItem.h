#pragma once

#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/core/ImageSource.h"
#include "VeskEngine/ui/Node.h"

namespace gamehall {

struct MenuItemData {
    /// For `event`: `dispatching(g_Event->kChatWindowShow)`.
    template <class... Args>
    static Callback<void()> dispatching(EventId<Args...> id, std::type_identity_t<Args>... param)
    {
        return [id, param...] { events().dispatch(id, param...); };
    }

    ImageSource icon;
    /// What a click sets off.
    Callback<void()> event;
    /// Whether the bar hides after the click.
    bool autoHide = false;
};

/// One icon of the StatusBar.
class MenuItem : public Node {
public:
    static constexpr Size kSize{172, 90};
    static constexpr const char* kNormalFile = "hall/status/normal.png";
    static constexpr const char* kSelectedFile = "hall/status/selected.png";

    MenuItem();

    void setIcon(const ImageSource& file);
    void setClickEvent(const MenuItemData& record) { m_record = record; }
    /// From 1.
    void setPosByIndex(size_t index) { setPos(kSize.width * static_cast<double>(index - 1), 0); }
    /// Fades its own two backgrounds, which stay hidden: the bar draws the slots and the focus.
    void setFocus(bool isFocus);
    void onClick();

private:
    DrawingBase* addCentred(const ImageSource& file);

    MenuItemData m_record;
    Ref<DrawingBase> m_normal;
    Ref<DrawingBase> m_selected;
    Ref<DrawingBase> m_icon;
};

} // namespace gamehall
