#include "hall/redPacket/RedPacketGlobalCtr.h"

#include "Rivulon/api/Director.h"
#include "hall/common/event/Event.h"
#include "hall/common/native/NativeEvent.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/common/util/UIUtil.h"
#include "hall/gameData/BroadcastType.h"
#include "hall/gameData/PropInfo.h"
#include "hall/gameData/UserInfo.h"
#include "hall/redPacket/RedPacketAnim.h"
#include "hall/socket/HallSocketCMD.h"
#include "wire/WholeNumber.h"

#include <limits>

namespace gamehall {
namespace {

/// The banner's settings for the notice of a red packet.
constexpr int kNoticeLoops = 1;
constexpr double kNoticeTime = 6000;
constexpr int kNickWidth = 4;

/// Adds `amount` to a balance, unless the sum would overflow.
bool credit(int64_t& balance, int64_t amount)
{
    if (balance > std::numeric_limits<int64_t>::max() - amount)
        return false;
    balance += amount;
    return true;
}

/// A packet holds what its `pid` names, a prop type, as many as its `pNum` says. Only coins are announced
/// with the receipt; tickets and diamonds join their balances.
void receive(const Json& info)
{
    const std::optional<int> kind = optwhole<int>(field(info, "pid"));
    const std::optional<int64_t> amount = optwhole<int64_t>(field(info, "pNum"));
    if (!kind || !amount || *amount <= 0)
        return;
    switch (*kind) {
    case PropInfo::Gold: {
        int64_t money = g_UserInfo->getMoney();
        if (!credit(money, *amount))
            return;
        events().dispatch(g_Event->kRecvRedPacket,
            {.startMoney = g_UserInfo->getMoney(),
                .addMoney = *amount,
                .from = ToolsUtil::formatNick(checkstring(field(info, "fromNick")), kNickWidth)});
        g_UserInfo->setMoney(money);
        break;
    }
    case PropInfo::PhoneTicket:
        if (!credit(g_UserInfo->feecard, *amount))
            return;
        break;
    case PropInfo::Diamond:
    case PropInfo::DiamondNew:
        if (!credit(g_UserInfo->diamond, *amount))
            return;
        break;
    default:
        return;
    }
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
    if (type == BroadcastType::PHP_RECV_REDPACKET)
        receive(info);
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
    m_next = coins;
    if (!m_play.isRunning())
        m_play.once(0, handler(this, &RedPacketGlobalCtr::playReceipt));
}

void RedPacketGlobalCtr::playReceipt()
{
    const std::optional<RedPacketCoins> coins = std::exchange(m_next, std::nullopt);
    if (!coins || inGameRoom())
        return;
    // A later packet ends the receipt of the one before.
    if (m_anim)
        m_anim->finish();
    m_anim = RedPacketAnim::play(*coins);
    g_NativeEvent->setKeyDownDelegate(this);
}

void RedPacketGlobalCtr::onAnimFinish()
{
    m_anim = nullptr;
    if (g_NativeEvent->getKeyDownDelegate() == this)
        g_NativeEvent->clearKeyDownDelegate();
}

} // namespace gamehall
