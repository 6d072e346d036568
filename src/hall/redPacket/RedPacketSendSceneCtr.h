#pragma once

#include "VeskEngine/core/Object.h"
#include "hall/common/event/EventData.h"
#include "wire/Json.h"

#include <string>
#include <vector>

namespace gamehall {

class RedPacketSendScene;

/// A kind of red packet that the user can hand out.
struct RedPacketKind {
    int hid = 0;
    std::string name;
    /// What the packet holds, taken from the sender's coins.
    int64_t money = 0;
    /// How many players share it.
    int num = 0;
};

/// The sound kinds of a reply to the list of red packets, in their order, at most `limit`. A kind needs an id
/// and coins that are whole numbers above 0.
std::vector<RedPacketKind> readRedPacketKinds(const Json& info, size_t limit);

/// Asks the server for the kinds of red packet and sends the one that the user chose.
class RedPacketSendSceneCtr : public Object {
public:
    explicit RedPacketSendSceneCtr(RedPacketSendScene& delegate);

    /// Says so while it waits, and when the list cannot be had.
    void requestKinds();
    /// Asks first, and sends nothing that the user cannot afford or that would leave them bankrupt: for such
    /// a kind it says why, and offers the store.
    void send(const RedPacketKind& kind);

private:
    void offerStore(std::string reason);
    void onMoneyScroll(MoneyScroll action);
    void onRefresh(const HallRefresh& data);
    void onKinds(const Json& reply);
    void onSent(const Json& reply);

    RedPacketSendScene& mDelegate;
};

} // namespace gamehall
