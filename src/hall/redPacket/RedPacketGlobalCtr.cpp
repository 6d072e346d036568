#include "hall/redPacket/RedPacketGlobalCtr.h"

#include "Rivulon/api/Director.h"
#include "hall/common/animation/DropGoldAnim.h"
#include "hall/common/event/Event.h"
#include "hall/common/util/UIUtil.h"
#include "hall/gameData/BroadcastType.h"
#include "hall/gameData/UserInfo.h"
#include "hall/socket/HallSocketCMD.h"

#include <limits>

namespace gamehall {
namespace {

void receive(const RedPacketCoins& coins, bool inRoom)
{
    if (coins.addMoney <= 0 || coins.startMoney > std::numeric_limits<int64_t>::max() - coins.addMoney)
        return;
    g_UserInfo->setMoney(coins.startMoney + coins.addMoney);
    events().dispatch(g_Event->HallEvent.REFRESHUI, g_UserInfo->getRefreshData());
    if (inRoom)
        return;
    DropGoldAnim::play();
    events().dispatch(g_Event->kRedPacketAninPlayMoveMoney, coins);
}

void onPhpPushMessage(const Json& push)
{
    const int type = checkint(field(push, "mtype"));
    if (type != BroadcastType::PHP_RECV_REDPACKET && type != BroadcastType::PHP_SEND_REDPACKET)
        return;
    const Json& info = field(push, "info");
    const GameScene* scene = g_Director->getRunningScene();
    const bool inRoom = scene && scene->isGameRoom();
    UIUtil::showBroadcast({.msg = checkstring(field(field(info, "tip"), inRoom ? "roomMsg" : "hallMsg"))});
    if (type == BroadcastType::PHP_RECV_REDPACKET) {
        receive({.startMoney = g_UserInfo->getMoney(),
                    .addMoney = checkint64(field(info, "pNum")),
                    .from = checkstring(field(info, "fromNick"))},
            inRoom);
    }
}

} // namespace

RedPacketGlobalCtr::RedPacketGlobalCtr()
{
    events().registerListener(HallSocketCMD::PHP_MSG_TO_CLIENT, this, onPhpPushMessage);
}

} // namespace gamehall
