#include "hall/global/GlobalSocketCtr.h"

#include "Rivulon/scheduler.h"
#include "config/Settings.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/util/UIUtil.h"
#include "hall/gameData/BroadcastType.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/FieldSync.h"
#include "hall/gameData/UserInfo.h"
#include "hall/login/LoginCtr.h"
#include "hall/socket/HallSocketCMD.h"
#include "wire/WholeNumber.h"

#include <stdexcept>

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr int kPaymentType = 4;
constexpr int kPaymentToastDelay = 500;
constexpr Color kPaymentToastColor{255, 0, 0};

void onReciveBroadcastMessage(const Json& message)
{
    if (!message.is_object())
        return;
    Json banner = message;
    banner["msg"] = field(message, "content");
    UIUtil::showBroadcast(BroadcastData::fromJson(banner));
}

void onPhpPushMessage(const Json& push)
{
    const int type = checkint(field(push, "mtype"));
    if (type != BroadcastType::PHP_RECV_REDPACKET && type != BroadcastType::PHP_SEND_REDPACKET)
        onReciveBroadcastMessage(push);
}

void onGetHallConfig(const Json& reply)
{
    if (const Json& hallinfo = field(field(reply, "info"), "hallinfo"); !hallinfo.is_null())
        g_DataManager->getHallData().setHallConfigInfo(readHallConfig(hallinfo));
}

void onMultiDeviceLogin(const MultiDeviceLogin& login)
{
    const bool wasLoggedIn = g_UserInfo->isLogin();
    // Another id is how a server refuses a relogin, after a restart that has lost its accounts for instance.
    const std::string_view cause = login.mid == g_UserInfo->getMid() ? "login_erro" : "login_session_ended";
    g_UserInfo->reset();
    if (!wasLoggedIn)
        return;
    // What waits belongs to the session that has ended, and a retry would log a new guest in.
    g_TVSocket->dropRequests();
    LoginCtr::showCheckNetWorkDialog(cause);
}

void onGetUserinfo(const Json& reply)
{
    g_UserInfo->syncData(field(reply, "info"));
}

} // namespace

GlobalSocketCtr::GlobalSocketCtr()
{
    events().registerListener(HallSocketCMD::PHP_MSG_TO_CLIENT, this, onPhpPushMessage);
    events().registerListener(HallSocketCMD::PHP_RADIO_TO_CLIENT, this, onReciveBroadcastMessage);
    events().registerListener(PHPCMD::GET_HALL_CONFIG, this, onGetHallConfig);
    events().registerListener(HallSocketCMD::SERVER_MULTI_DEVICE_LOGIN, this, onMultiDeviceLogin);
    events().registerListener(
        HallSocketCMD::RESPONSE_BROADCAST_PAY_MONEY, this, &GlobalSocketCtr::onBroadcastPayMoney);
    events().registerListener(PHPCMD::PHP_GET_USERINFO, this, onGetUserinfo);
}

void GlobalSocketCtr::onBroadcastPayMoney(const PayMoneyBroadcast& payment)
{
    if (payment.type != kPaymentType || !payment.data.is_object())
        return;
    // A figure that is no balance leaves the coins alone, and only a purchase of some coins is toasted.
    if (const std::optional<int64_t> coins = optbalance(field(payment.data, "cur_money")))
        g_UserInfo->setMoney(*coins);
    const std::optional<int64_t> gold = optrounded<int64_t>(field(payment.data, "gold"));
    if (gold && *gold > 0)
        m_paidGold = gold;
    // The payments that come while one waits to be told are told with it: each toast would take the place of
    // the one before, so a burst costs one refresh and one toast, of its last purchase.
    if (!m_paymentTold)
        m_paymentTold = scheduler().performWithDelayGlobal(
            handler(this, &GlobalSocketCtr::tellPayment), kPaymentToastDelay);
}

void GlobalSocketCtr::tellPayment()
{
    events().dispatch(g_Event->HallEvent.REFRESHUI, g_UserInfo->getRefreshData());
    if (const std::optional<int64_t> gold = std::exchange(m_paidGold, std::nullopt)) {
        UIUtil::showToast({.msg = fmt::format("{} chips,{}", *gold, g_Language->get("recharge_tips")),
            .color = kPaymentToastColor});
    }
}

void GlobalSocketCtr::requestEnterRoom(int gameId, int levelId, RequestOptions option)
{
    if (gameId < 0)
        throw std::logic_error(g_Language->get("code_erro03"));
    option.delay = option.delay.value_or(0);
    g_TVSocket->sendMsg(HallSocketCMD::ROOM_LOGIN_GAME_ONE_KEY,
        {.gameId = gameId,
            .levelId = levelId,
            .key = g_Settings->roomKey,
            .userInfo = toJsonText(g_UserInfo->getBaseInfo())},
        std::move(option));
}

} // namespace gamehall
