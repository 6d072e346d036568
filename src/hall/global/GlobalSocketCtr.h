#pragma once

#include "hall/common/socket/SocketRequest.h"

namespace gamehall {

/// Handles the server's messages that concern the whole hall rather than one screen, and the entry into a
/// game's room.
class GlobalSocketCtr : public Object {
public:
    GlobalSocketCtr();

    /// With level 0 the server chooses the table. The loading dialog shows at once unless `option` says
    /// otherwise. A negative game id is a programming error.
    static void requestEnterRoom(int gameId, int levelId = 0, RequestOptions option = {});
};

} // namespace gamehall
