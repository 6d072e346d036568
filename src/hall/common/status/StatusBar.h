#pragma once

#include "Rivulon/TVHandler/KeyManager.h"
#include "hall/common/status/MenuItem.h"

namespace gamehall {

class MoveEffectAnim;

/// A game's menu bar: a row of icons that slides in from the top on `kStatusBarShow` and has the remote until
/// `kStatusBarHide`. After `kStatusBarSuspend` it comes back on `kStatusBarResume`, once for each show.
class StatusBar : public Node {
public:
    StatusBar();

    void addMenuItem(const MenuItemData& record);
    bool isInMenu() const { return m_isInMenu; }

private:
    void onKeyHandlerEvent(const FocusParam& param);
    void refreshFocus();
    void slide(bool in);
    void onShow();
    void onHide();
    void onSuspend();
    void onResume();

    Ref<DrawingBase> m_tab;
    Ref<DrawingBase> m_background;
    Ref<MoveEffectAnim> m_frame;
    std::vector<Ref<MenuItem>> m_items;
    size_t m_focus = 0;
    bool m_isInMenu = false;
    bool m_isSuspended = false;
    /// A resume needs some left; each suspension takes one.
    int m_hp = 0;
};

} // namespace gamehall
