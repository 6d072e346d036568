#include "hall/exchange/ExchangeSceneCtr.h"

#include "VeskEngine/core/EventDispatcher.h"
#include "hall/common/language/Language.h"
#include "hall/common/php/PHPManager.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/util/UIUtil.h"
#include "hall/feature/FeatureLook.h"
#include "hall/gameData/PropInfo.h"
#include "hall/gameData/UserInfo.h"

namespace gamehall {
namespace {

/// The noun of `countText` for what the goods cost.
std::string_view currencyNoun(int ptype)
{
    switch (ptype) {
    case PropInfo::PhoneTicket:
        return "tickets";
    case PropInfo::Diamond:
    case PropInfo::DiamondNew:
        return "diamonds";
    default:
        return "coins";
    }
}

bool isSuccess(const Json& reply)
{
    return reply.is_object() && checkint(field(reply, "status")) == 0;
}

} // namespace

ExchangeSceneCtr::ExchangeSceneCtr(Listener listener)
    : m_listener(std::move(listener))
{
    events().registerListener(PHPCMD::EXCHANGE_LIST, this, &ExchangeSceneCtr::onList);
    events().registerListener(PHPCMD::EXCHANGE_CONVERT, this, &ExchangeSceneCtr::onConvert);
    events().registerListener(PHPCMD::EXCHANGE_UseCode, this, &ExchangeSceneCtr::onUseCode);
    events().registerListener(PHPCMD::EXCHANGE_RECORD, this, &ExchangeSceneCtr::onRecord);
    events().registerListener(PHPCMD::PHP_GET_USERINFO, this, &ExchangeSceneCtr::onUserInfo);
}

void ExchangeSceneCtr::requestGoods(int ptype)
{
    m_askedPtype = ptype;
    // The loading dialog of this command has a text of its own.
    g_TVSocket->sendMsg(PHPCMD::EXCHANGE_LIST, {{"mid", g_UserInfo->getMid()}, {"ptype", ptype}},
        {.onBackClick = handler(this, [this, ptype] { m_listener.onGoods(ptype, std::nullopt); })});
}

void ExchangeSceneCtr::requestRecords(int page)
{
    g_TVSocket->sendMsg(PHPCMD::EXCHANGE_RECORD, {{"mid", g_UserInfo->getMid()}, {"page", page}},
        {.onBackClick = handler(this, [this] { m_listener.onRecords(std::nullopt); })});
}

void ExchangeSceneCtr::requestBalances() const
{
    g_PHPManager->syncMoney();
}

void ExchangeSceneCtr::exchange(int ptype, const ExchangeGoods& goods, const std::string& phone)
{
    m_exchanging = Exchanging{.ptype = ptype, .goods = goods};
    Json request = {{"mid", g_UserInfo->getMid()}, {"id", goods.id}};
    if (goods.needsPhone)
        request["phone"] = phone;
    g_TVSocket->sendMsg(PHPCMD::EXCHANGE_CONVERT, std::move(request));
}

void ExchangeSceneCtr::redeem(const std::string& code) const
{
    g_TVSocket->sendMsg(PHPCMD::EXCHANGE_UseCode, {{"mid", g_UserInfo->getMid()}, {"code", code}});
}

void ExchangeSceneCtr::onList(const Json& reply)
{
    const Json& info = field(reply, "info");
    const Json& echoed = field(info, "ptype");
    const int ptype = echoed.is_number_integer() ? checkint(echoed) : m_askedPtype;
    if (!isSuccess(reply) || !isExchangeCurrency(ptype))
        return m_listener.onGoods(m_askedPtype, std::nullopt);
    m_listener.onGoods(ptype, readExchangeGoods(info));
}

void ExchangeSceneCtr::onConvert(const Json& reply)
{
    const auto asked = std::exchange(m_exchanging, std::nullopt);
    // A refusal has had its message shown already.
    if (!isSuccess(reply))
        return;
    std::string message = checkstring(field(field(reply, "info"), "msg"));
    if (message.empty() && asked)
        message = g_Language->format("exchange_done", asked->goods.name,
            countText(currencyNoun(asked->goods.ptype), asked->goods.cost));
    if (!message.empty())
        UIUtil::showToast({.msg = message});
    const std::vector<ExchangeGoods> changed =
        readExchangeGoods({{"goods", Json::array({field(field(reply, "info"), "goods")})}})
            .value_or(std::vector<ExchangeGoods>{});
    if (asked && !changed.empty())
        m_listener.onGoodsChanged(asked->ptype, changed.front());
    requestBalances();
}

void ExchangeSceneCtr::onUseCode(const Json& reply)
{
    if (!isSuccess(reply))
        return;
    const std::string message = checkstring(field(field(reply, "info"), "msg"));
    UIUtil::showToast({.msg = message.empty() ? g_Language->get("exchange_code_done") : message});
    requestBalances();
}

void ExchangeSceneCtr::onRecord(const Json& reply)
{
    m_listener.onRecords(isSuccess(reply) ? readExchangeRecords(field(reply, "info")) : std::nullopt);
}

void ExchangeSceneCtr::onUserInfo(const Json& reply)
{
    if (isSuccess(reply))
        m_listener.onBalances();
}

} // namespace gamehall
