#pragma once

#include "hall/main/components/ToolBar.h"

namespace gamehall {

/// The Chinese toolbar as the whole of a hall page: the focus goes from the game list to the menus and back,
/// and a newcomer is held on the games until a game is entered.
class HallToolBar : public ToolBar {
public:
    explicit HallToolBar(const HallConfig* hallConfig);

    void createItemLayer(const HallConfig* hallConfig) override;
    void onNewerEvent();

protected:
    void onKeyHandlerEvent(const FocusParam& param) override;

private:
    /// Does nothing when the bar has no item at that place, counted from 0.
    void focusItem(size_t place);

    Ref<DrawingBase> m_firecracker;
    bool m_newer = false;
    /// The entry that a refused Left or Right has tried to leave.
    int m_heldEntry = 0;
};

} // namespace gamehall
