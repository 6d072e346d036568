#pragma once

#include "games/texas/common/dialog/WithCloseCallBack.h"
#include "hall/common/dialog/TVDialog.h"

namespace gamehall {

/// The room's message dialog. Its close callback runs before the action of Enter or Back.
class TexasRoomDialog : public WithCloseCallBack<TVDialog> {
public:
    using WithCloseCallBack::WithCloseCallBack;

    /// A question that the player's turn makes stale: the room closes it then, where it would hide another.
    bool isNotReShow = false;
};

} // namespace gamehall
