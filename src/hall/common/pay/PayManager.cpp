#include "hall/common/pay/PayManager.h"

#include "Rivulon/dump.h"
#include "Rivulon/scheduler.h"
#include "Rivulon/scrj.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "config/ChannelConfig.h"
#include "config/PayConfig.h"
#include "hall/common/event/EventData.h"
#include "hall/common/language/Language.h"
#include "hall/common/native/NativeCMD.h"
#include "hall/common/pay/PlovixPay.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/util/UIUtil.h"
#include "platform/Log.h"
#include "platform/host/HostProtocol.h"

namespace gamehall {
namespace {

constexpr int kPayDelayMs = 200;

void doPay(std::string_view method, const Json& data)
{
    // The order is placed, so it is paid even if the screen that placed it closes meanwhile.
    scheduler().performWithDelayGlobal([method, data] { scrj::callNative(method, data); }, kPayDelayMs);
}

/// A host that does not answer the question is taken to have the method, and pays as it always has.
bool hostHas(std::string_view method)
{
    const std::optional<Json> answer =
        parseJson(scrj::syncCallNative(HostMethodNS::kCommand, {{"method", method}}));
    const Json& has = answer ? field(*answer, HostMethodNS::kHas) : Json();
    return !has.is_boolean() || has.get<bool>();
}

Json skellanDelivery(const Json& params)
{
    const Json& payment = field(params, "data");
    return {{"pid", field(payment, "app_transid")}, {"pDealNo", field(payment, "transid")},
        {"status", field(params, "code")}};
}

Json storeDelivery(const Json& params)
{
    Json request = {{"purchaseTime", field(params, "time")}, {"purchaseState", field(params, "status")},
        {"purchaseToken", field(params, "token")}};
    for (const char* name : {"orderId", "packageName", "productId", "developerPayload", "signature"})
        request[name] = field(params, name);
    return request;
}

} // namespace

PayManager::PayManager()
{
    events().registerListener(NativeCMD::kOnPayResult, this, &PayManager::onSDKPayResult);
    if (g_ChannelConfig->current().payAction == Channel::PayAction::isPayDialog)
        own<PlovixPay>();
}

bool PayManager::pay(const Json& data) const
{
    bool paid = false;
    if (checktable(data).empty())
        dump("PayManager数据异常");
    for (const auto& [code, method] : PayConfig::kPayModes) {
        if (field(data, "PMODE") != Json(code) || method.empty())
            continue;
        if (!hostHas(method)) {
            logInfo("{} is not available on this host", method);
            continue;
        }
        doPay(method, data);
        paid = true;
    }
    // The user has chosen to pay, so a payment that cannot start is never silent.
    if (!paid)
        UIUtil::showToast({.msg = g_Language->get("shop_pay_unavailable")});
    return paid;
}

void PayManager::onSDKPayResult(const Json& data) const
{
    const Json& params = field(data, "params");
    if (!params.is_object())
        return;
    switch (g_ChannelConfig->current().payMode) {
    case Channel::PayMode::isSkellan:
        g_TVSocket->sendMsg(PHPCMD::PHP_NOTICE_DELIVERY, skellanDelivery(params));
        break;
    case Channel::PayMode::isHaiwai:
        g_TVSocket->sendMsg(PHPCMD::PHP_GOOGLE_DELIVERY, storeDelivery(params));
        break;
    case Channel::PayMode::none:
        break;
    }
}

void PayManager::ApplePayOrder(const AppleTVPayOrder& order) const
{
    g_TVSocket->sendMsg(PHPCMD::PHP_APPLETV_PAY_ORDER,
        {{"pid", order.order}, {"pdealno", order.applePayNo}, {"receipt", order.receipt}});
}

void PayManager::ApplePayOrderResult(const Json& reply) const
{
    const bool paid = checkint(field(field(reply, "info"), "ret")) == 1;
    UIUtil::showToast({.msg = g_Language->get(paid ? "texas_success_pay" : "texas_failure_pay")});
}

} // namespace gamehall
