// The receipt of a red packet: red packets rain down over the screen, the packet opens and its coins pour
// out.
#pragma once

#include "VeskEngine/core/Timer.h"
#include "VeskEngine/ui/Node.h"
#include "hall/common/event/EventData.h"

namespace gamehall {

class RedPacketAnim : public Node {
public:
    /// Starts the animation above the scene and below the dialogs. It removes itself when it ends.
    static RedPacketAnim* play(const RedPacketCoins& coins);

    explicit RedPacketAnim(RedPacketCoins coins);

    /// Ends the animation at once, as if it had run its course.
    void finish();

private:
    void flyCoins();

    RedPacketCoins m_coins;
    Timer m_timer;
    bool m_finished = false;
};

} // namespace gamehall
