#pragma once

#include "Rivulon/TVHandler/KeyAnswer.h"
#include "VeskEngine/core/Object.h"
#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/core/Timer.h"
#include "hall/common/event/EventData.h"
#include "wire/Json.h"

#include <optional>
#include <set>
#include <string>

namespace gamehall {

class GameScene;
class RedPacketAnim;
class RedPacketReceiversPanel;

/// Whether the hall's toolbar offers the sending of red packets: its red-packet group and the group's
/// sending item, each shown and enabled.
bool isRedPacketSendingOffered();

/// Announces the red packets that the server pushes, credits those that the user receives and plays their
/// receipt outside a game room. On the hall and the game lobbies its receivers panel tells the latest of
/// them, and Menu opens the sending of one.
class RedPacketGlobalCtr : public Object {
public:
    RedPacketGlobalCtr();

    /// While the receipt plays: Back ends it, and no other key reaches the screen below. While the panel
    /// shows and neither a dialog over it nor the view that has the focus answers Menu, Menu opens the
    /// sending of a red packet; other keys go on.
    KeyAnswer onKeyDown(int key, int action);

private:
    void onPhpPushMessage(const Json& push);
    void onSceneRun(GameScene* scene);
    void onRecvRedPacket(const RedPacketCoins& coins);
    void playReceipt();
    void onAnimFinish();

    /// Made hidden on first use, above every scene.
    RedPacketReceiversPanel& panel();
    /// Takes the keys while the receipt plays or the panel shows.
    void holdKeys();
    void releaseKeys();

    Ref<RedPacketAnim> m_anim;
    Ref<RedPacketReceiversPanel> m_panel;
    /// The packets that arrived together, as one: their receipt plays at the next frame, so that a flood of
    /// them makes one receipt and not one each.
    std::optional<RedPacketCoins> m_next;
    /// Who sent them, by their whole names.
    std::set<std::string> m_senders;
    Timer m_play;
};

} // namespace gamehall
