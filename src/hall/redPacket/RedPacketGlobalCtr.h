#pragma once

#include "Rivulon/TVHandler/KeyAnswer.h"
#include "VeskEngine/core/Object.h"
#include "VeskEngine/core/Runtime.h"

namespace gamehall {

class RedPacketAnim;
struct RedPacketCoins;

/// Announces the red packets that the server pushes, credits those that the user receives and plays their
/// receipt outside a game room.
class RedPacketGlobalCtr : public Object {
public:
    RedPacketGlobalCtr();

    /// While the receipt plays: Back ends it, and no other key reaches the screen below.
    KeyAnswer onKeyDown(int key, int action);

private:
    void onRecvRedPacket(const RedPacketCoins& coins);
    void onAnimFinish();

    Ref<RedPacketAnim> m_anim;
};

} // namespace gamehall
