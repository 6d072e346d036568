#pragma once

#include "Rivulon/scheduler.h"
#include "hall/common/socket/SocketRequest.h"
#include "hall/socket/HallSocketCMD.h"

#include <cstdint>
#include <optional>

namespace gamehall {

/// Handles the server's messages that concern the whole hall rather than one screen, and the entry into a
/// game's room.
class GlobalSocketCtr : public Object {
public:
    GlobalSocketCtr();

    /// With level 0 the server chooses the table. The loading dialog shows at once unless `option` says
    /// otherwise. A negative game id is a programming error.
    static void requestEnterRoom(int gameId, int levelId = 0, RequestOptions option = {});

private:
    void onBroadcastPayMoney(const PayMoneyBroadcast& payment);
    void tellPayment();

    /// The refresh and toast of the payments that have come since the last were told.
    TimerHandle m_paymentTold;
    /// The coins bought by the last of them that bought any.
    std::optional<int64_t> m_paidGold;
};

} // namespace gamehall
