#pragma once

#include "Rivulon/ui/dialog/TVDialogBase.h"
#include "games/texas/common/dialog/WithCloseCallBack.h"

namespace gamehall {

struct FocusParam;

/// A bar of seven choices along the bottom of the room. It reports them and stays open until Back.
class RoomMenu : public WithCloseCallBack<TVDialogBase> {
public:
    /// From left to right. These are not the numbers of RoomMenuIndex.
    enum class Item { Chat = 1, ChangeTable, Hall, KeepSeat, StandUp, HandChart, Tutorial };

    RoomMenu();

    void setOnClickListener(Callback<void(Item)> listener) { m_func = std::move(listener); }
    /// While the player holds a kept seat, that item offers to come back.
    void setLeaveSate(bool isLeave);

private:
    void onKeyHandlerEvent(const FocusParam& param);

    Callback<void(Item)> m_func;
};

} // namespace gamehall
