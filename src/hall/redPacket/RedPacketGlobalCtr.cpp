#include "hall/redPacket/RedPacketGlobalCtr.h"

#include "Rivulon/api/Director.h"
#include "hall/common/event/Event.h"
#include "hall/common/native/NativeEvent.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/common/util/UIUtil.h"
#include "hall/gameData/BroadcastType.h"
#include "hall/gameData/UserInfo.h"
#include "hall/redPacket/RedPacketAnim.h"
#include "hall/socket/HallSocketCMD.h"

#include <limits>

namespace gamehall {
namespace {

/// The banner's settings for the notice of a red packet.
constexpr int kNoticeLoops = 1;
constexpr double kNoticeTime = 6000;
constexpr int kNickWidth = 4;

void receive(const RedPacketCoins& coins)
{
    if (coins.addMoney <= 0 || coins.startMoney > std::numeric_limits<int64_t>::max() - coins.addMoney)
        return;
    events().dispatch(g_Event->kRecvRedPacket, coins);
    g_UserInfo->setMoney(coins.startMoney + coins.addMoney);
    events().dispatch(g_Event->HallEvent.REFRESHUI, g_UserInfo->getRefreshData());
}

bool inGameRoom()
{
    const GameScene* scene = g_Director->getRunningScene();
    return scene && scene->isGameRoom();
}

void onPhpPushMessage(const Json& push)
{
    const int type = checkint(field(push, "mtype"));
    if (type != BroadcastType::PHP_RECV_REDPACKET && type != BroadcastType::PHP_SEND_REDPACKET)
        return;
    const Json& info = field(push, "info");
    UIUtil::showBroadcast(
        {.msg = checkstring(field(field(info, "tip"), inGameRoom() ? "roomMsg" : "hallMsg")),
            .loopNum = kNoticeLoops,
            .displayTime = kNoticeTime});
    if (type == BroadcastType::PHP_RECV_REDPACKET) {
        receive({.startMoney = g_UserInfo->getMoney(),
            .addMoney = checkint64(field(info, "pNum")),
            .from = ToolsUtil::formatNick(checkstring(field(info, "fromNick")), kNickWidth)});
    }
}

} // namespace

RedPacketGlobalCtr::RedPacketGlobalCtr()
{
    events().registerListener(HallSocketCMD::PHP_MSG_TO_CLIENT, this, onPhpPushMessage);
    events().registerListener(g_Event->kRecvRedPacket, this, &RedPacketGlobalCtr::onRecvRedPacket);
    events().registerListener(g_Event->kRedPacketAninPlayFinish, this, &RedPacketGlobalCtr::onAnimFinish);
}

KeyAnswer RedPacketGlobalCtr::onKeyDown(int key, int)
{
    if (key == kBackKey && m_anim)
        m_anim->finish();
    return KeyAnswer::Consumed;
}

void RedPacketGlobalCtr::onRecvRedPacket(const RedPacketCoins& coins)
{
    if (inGameRoom())
        return;
    // A second packet ends the receipt of the first.
    if (m_anim)
        m_anim->finish();
    m_anim = RedPacketAnim::play(coins);
    g_NativeEvent->setKeyDownDelegate(this);
}

void RedPacketGlobalCtr::onAnimFinish()
{
    m_anim = nullptr;
    if (g_NativeEvent->getKeyDownDelegate() == this)
        g_NativeEvent->clearKeyDownDelegate();
}

} // namespace gamehall
