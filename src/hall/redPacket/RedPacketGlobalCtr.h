#pragma once

#include "Rivulon/TVHandler/KeyAnswer.h"
#include "VeskEngine/core/Object.h"
#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/core/Timer.h"
#include "hall/common/event/EventData.h"

#include <optional>

namespace gamehall {

class RedPacketAnim;

/// Announces the red packets that the server pushes, credits those that the user receives and plays their
/// receipt outside a game room.
class RedPacketGlobalCtr : public Object {
public:
    RedPacketGlobalCtr();

    /// While the receipt plays: Back ends it, and no other key reaches the screen below.
    KeyAnswer onKeyDown(int key, int action);

private:
    void onRecvRedPacket(const RedPacketCoins& coins);
    void playReceipt();
    void onAnimFinish();

    Ref<RedPacketAnim> m_anim;
    /// The last of the packets that arrived together: only its receipt plays, at the next frame, so that a
    /// flood of them makes one receipt and not one each.
    std::optional<RedPacketCoins> m_next;
    Timer m_play;
};

} // namespace gamehall
