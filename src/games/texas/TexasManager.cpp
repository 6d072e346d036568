#include "games/texas/TexasManager.h"

#include "Rivulon/api/Director.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "config/DialogConfig.h"
#include "config/ModleConfig.h"
#include "config/PayConfig.h"
#include "games/texas/animation/ToastAnim.h"
#include "games/texas/common/dialog/TexasDialog.h"
#include "games/texas/config/Scenes.h"
#include "hall/common/dialog/TVActionDialog.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/pay/PayManager.h"
#include "hall/common/report/Report.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/common/util/UIUtil.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/UserInfo.h"
#include "hall/global/GameModule.h"
#include "hall/market/payScene/PaySceneData.h"
#include "platform/Log.h"
#include "wire/WholeNumber.h"

#include <utility>

namespace gamehall {
namespace {

/// With fewer coins than this, not even the lowest table is offered.
constexpr int64_t kLowestTableCoins = 20;
constexpr int kLowestZone = 1;
constexpr int kOrderTime = 3'000;
constexpr double kOfferFontSize = 30;

void showTip(std::string text)
{
    g_DialogManager->showDialog(DialogConfig::TVDialog,
        {.title = g_Language->get("texas_winxin_tishi"),
            .msg = std::move(text),
            .roleFile = kTexasDialogFigure,
            .btnText = g_Language->get("texas_ok")});
}

/// Nothing when the offer's id or price is not a whole number in range: the order would go out for another
/// id, or the pay screen show another price.
std::optional<PaySceneData> productOf(const Json& offer)
{
    const Json& price = field(offer, "item_price");
    const std::optional<int> id = optwhole<int>(field(offer, "item_id"));
    const std::optional<int64_t> amount = price.is_null() ? 0 : optwhole<int64_t>(price);
    if (!id || !amount)
        return std::nullopt;
    PaySceneData product{.name = checkstring(field(offer, "item_name")), .amount = *amount, .gid = *id};
    const Json modes = parseJson(checkstring(field(offer, "pmodes"))).value_or(Json());
    for (const Json& mode : checktable(modes)) {
        if (const std::optional<int> code = optwhole<int>(mode))
            product.pmodes.push_back(*code);
    }
    return product;
}

/// A count or a price that is no whole number above 0, such as 1e300, leaves its line out rather than show
/// a figure that the order would not keep to.
RichTextOptions offerText(const Json& offer)
{
    constexpr int kCoinsIndent = 10;
    constexpr int kPriceIndent = 15;
    std::vector<RichElement> text = {{.text = g_Language->get("texas_offer_tips")}};
    const auto addLine = [&](int indent, const char* key, const Json& figure) {
        if (const std::optional<int64_t> whole = optwhole<int64_t>(figure); whole && *whole > 0) {
            text.push_back(RichElement::br());
            text.push_back(RichElement::space(indent));
            text.push_back({.text = g_Language->format(key, ToolsUtil::skipMoney(*whole))});
        }
    };
    addLine(kCoinsIndent, "texas_offer_coins", field(offer, "item_number"));
    addLine(kPriceIndent, "texas_offer_price", field(offer, "item_price"));
    return {
        .str = std::move(text), .fontSize = kOfferFontSize, .rowWidth = 550, .rowHeight = 60, .rowSpace = 8};
}

void buy(const PaySceneData& product)
{
    g_Report->reportD(ReportEvent::kTexasLackWindowBuy);
    const int mode = product.pmodes.empty() ? 0 : product.pmodes.front();
    if (std::to_string(mode) == PayConfig::TVMAIN_PMODE.code) {
        g_Director->runWithScene(Scenes::PayScene, product);
        return;
    }
    g_TVSocket->sendMsg(PHPCMD::PHP_CREATE_PAY_ORDER, {{"item_id", product.gid}, {"ptype", mode}},
        {.time = kOrderTime, .delay = 0, .msg = g_Language->get("texas_orderring")});
}

} // namespace

TexasManager::TexasManager(GameHost& host)
    : m_host(host)
    , m_toastAnim(own<ToastAnim>())
{
    events().registerListener(PHPCMD::PHP_GUIDE_GOOD, this, &TexasManager::onGuideGood);
    events().registerListener(PHPCMD::PHP_CREATE_PAY_ORDER, this, &TexasManager::onPayOrder);
    events().registerListener(g_Event->kBankruptDialogClosed, this, &TexasManager::onBankruptDialogClosed);
}

void TexasManager::showToast(std::string text)
{
    m_toastAnim->showText(std::move(text));
}

void TexasManager::offerCoins(Shortage shortage)
{
    if (!showBankrupt(shortage))
        sendGuideGoodMsg(shortage.level);
}

bool TexasManager::showBankrupt(Shortage shortage)
{
    m_bankRuptData.reset();
    if (!m_host.isBankrupt() || !m_host.hasHelpCount())
        return false;
    events().dispatch(g_Event->kBankruptCheck);
    m_bankRuptData = shortage;
    return true;
}

void TexasManager::onBankruptDialogClosed()
{
    // One offer for one shortage: the subsidy dialog closes again later for reasons of its own.
    const std::optional<Shortage> shortage = std::exchange(m_bankRuptData, std::nullopt);
    if (shortage && shortage->needMoney > g_UserInfo->getMoney())
        sendGuideGoodMsg(shortage->level);
}

void TexasManager::sendGuideGoodMsg(int level)
{
    g_TVSocket->sendMsg(PHPCMD::PHP_GUIDE_GOOD, {{"game", ModleConfig::Texas}, {"level", level}});
}

void TexasManager::onGuideGood(const Json& reply)
{
    const Json& offer = field(field(reply, "info"), "data");
    if (!checkbool(field(offer, "item_val"))) {
        UIUtil::showToast({.msg = g_Language->get("texas_lessMoney_tips"), .fontSize = kOfferFontSize});
        return;
    }
    g_Report->reportD(ReportEvent::kTexasLackWindow);
    if (field(offer, "item_val") == "copytip") {
        showTip(checkstring(field(offer, "tipContent")));
        return;
    }
    // An offer that cannot be bought is still shown, with its way to a lower room.
    const std::optional<PaySceneData> product = productOf(offer);
    if (!product || checknumber(field(offer, "item_number")) == 0
        || checknumber(field(offer, "item_price")) == 0)
        UIUtil::showToast({.msg = g_Language->get("texas_market_sever_config_erro")});

    const bool mustBuy = g_UserInfo->getMoney() < kLowestTableCoins;
    g_DialogManager->showDialog(DialogConfig::TVActionDialog,
        {.title = g_Language->get("texas_offer_title"),
            .msg = offerText(offer),
            .firstBtnText = g_Language->get("texas_offer_buy"),
            .secondBtnText = g_Language->get("texas_offer_lower"),
            .firstBtnDisable = !product,
            .secondBtnDisable = mustBuy,
            .firstBtnCB =
                [product] {
                    if (product)
                        buy(*product);
                },
            .secondBtnCB = handler(this, &TexasManager::goToLowestRoom),
            .focus = mustBuy ? TVActionDialogData::Focus::first : TVActionDialogData::Focus::second});
}

void TexasManager::goToLowestRoom()
{
    RoomLevel lowest;
    if (const auto zone = m_severList.find(kLowestZone); zone != m_severList.end())
        lowest.min_money = zone->second.minMoney;
    else if (!g_DataManager->getRoomList().empty())
        lowest = g_DataManager->getRoomList().front();

    g_Report->reportD(ReportEvent::kTexasLackWindowLow);
    if (lowest.isShort(g_UserInfo->getMoney()))
        showTip(g_Language->get("texas_lessMoney_tips"));
    else
        g_Director->replaceScene(Scenes::Texas::Room);
}

void TexasManager::onPayOrder(const Json& reply)
{
    // The market pays its own orders.
    if (g_Director->isRunningScene(Scenes::MarketScene))
        return;
    const Json& payment = field(field(reply, "info"), "pay_ct");
    if (payment.is_null()) {
        logInfo("The pay order holds no payment");
        return;
    }
    if (!mPayManager)
        mPayManager = own<PayManager>();
    mPayManager->pay(payment);
}

void TexasManager::onGetGameLevelList(const Json& reply)
{
    if (!field(field(reply, "info"), "levels").is_null())
        m_severList = groupIntoZones(readRoomLevels(reply));
}

} // namespace gamehall
