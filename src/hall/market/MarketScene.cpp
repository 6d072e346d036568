#include "hall/market/MarketScene.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/api/Director.h"
#include "VeskEngine/ui/Text.h"
#include "config/PayConfig.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/pay/PayManager.h"
#include "hall/common/report/Report.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/feature/FeatureLook.h"
#include "hall/feature/GoodsList.h"
#include "hall/feature/GoodsShelf.h"
#include "hall/feature/PurseView.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/UserInfo.h"
#include "platform/Log.h"
#include "wire/WholeNumber.h"

namespace gamehall {
namespace {

constexpr double kBackgroundBlur = 5;
constexpr double kShelfWidth = 1160;
constexpr int kOrderTime = 10'000;

std::string_view purchaseEvent(int64_t price)
{
    using namespace ReportEvent;
    constexpr std::pair<int64_t, std::string_view> kEvents[] = {{2, kClickTwoPayment}, {5, kClickFivePayment},
        {10, kClickTenPayment}, {30, kClickThirtyPayment}, {50, kClickFiftyPayment},
        {100, kClickHundredPayment}, {300, kClickThreeHundred}, {500, kClickFiveHundred},
        {1000, kClickOneThousand}, {2000, kClickTwoThousand}, {5000, kClickFiveThousand}};
    for (const auto& [amount, event] : kEvents) {
        if (amount == price)
            return event;
    }
    return {};
}

} // namespace

PaySceneData MarketGoods::product() const
{
    return {.name = name, .amount = price, .gid = gid, .pmodes = pmodes, .qrcode = qrcode};
}

std::optional<std::vector<MarketGoods>> readMarketGoods(const Json& info)
{
    return readGoodsList<MarketGoods>(info, [](const Json& item) -> std::optional<MarketGoods> {
        const std::optional<int> gid = optwhole<int>(field(item, "gid"));
        const std::optional<int64_t> price = optwhole<int64_t>(field(item, "price"));
        MarketGoods pack{.gid = gid.value_or(0),
            .name = checkstring(field(item, "name")),
            .desc = checkstring(field(item, "desc")),
            .coins = checkint64(field(item, "coins")),
            .price = price.value_or(0),
            .qrcode = checkstring(field(item, "qrcode"))};
        if (pack.gid <= 0 || pack.price <= 0 || pack.name.empty())
            return std::nullopt;
        // A code that is no whole number would go out changed.
        for (const Json& mode : checktable(field(item, "pmodes"))) {
            if (const std::optional<int> code = optwhole<int>(mode))
                pack.pmodes.push_back(*code);
        }
        return pack;
    });
}

MarketSceneCtr::MarketSceneCtr()
    : m_payManager(own<PayManager>())
{
    events().registerListener(PHPCMD::PHP_GET_MALL_INFO, this, &MarketSceneCtr::onMallInfo);
    events().registerListener(PHPCMD::PHP_CREATE_PAY_ORDER, this, &MarketSceneCtr::onPayOrder);
    events().registerListener(g_Event->HallEvent.kAppleTVPayOrder, this, &MarketSceneCtr::onAppleTVPay);
}

void MarketSceneCtr::requestGoods() const
{
    g_TVSocket->sendMsg(PHPCMD::PHP_GET_MALL_INFO, {{"mid", g_UserInfo->getMid()}},
        {.msg = g_Language->get("shop_loading_data"),
            .onBackClick = handler(this, [this] { onGoods(std::nullopt); })});
}

void MarketSceneCtr::order(const MarketGoods& goods) const
{
    if (const std::string_view event = purchaseEvent(goods.price); !event.empty())
        g_Report->reportD(event);
    const int mode = goods.pmodes.empty() ? 0 : goods.pmodes.front();
    if (std::to_string(mode) == PayConfig::TVMAIN_PMODE.code) {
        g_Director->runWithScene(Scenes::PayScene, goods.product());
        return;
    }
    g_TVSocket->sendMsg(PHPCMD::PHP_CREATE_PAY_ORDER, {{"item_id", goods.gid}, {"ptype", mode}},
        {.time = kOrderTime, .delay = 0, .msg = g_Language->get("shop_ordering")});
}

void MarketSceneCtr::onMallInfo(const Json& reply)
{
    const Json& info = field(reply, "info");
    if (checkint(field(reply, "status")) != 0) {
        onGoods(std::nullopt);
        return;
    }
    g_DataManager->setProductInfo(field(info, "goods"));
    onGoods(readMarketGoods(info));
}

void MarketSceneCtr::onPayOrder(const Json& reply)
{
    // A refused order has had its message shown already.
    const Json& payment = field(field(reply, "info"), "pay_ct");
    if (payment.is_null()) {
        logInfo("The pay order holds no payment");
        return;
    }
    m_payManager->pay(payment);
}

void MarketSceneCtr::onAppleTVPay(const AppleTVPayOrder& order)
{
    m_payManager->ApplePayOrder(order);
}

MarketScene::MarketScene(const MarketSceneData&)
    : FeatureScene("hall/market/market_layout", {.blur = kBackgroundBlur, .hasControls = true})
    , m_ctr(own<MarketSceneCtr>())
{
    find<Text>("title")->setTextToFit(g_Language->get("market_title"));
    find<Text>("hint")->setTextToFit(g_Language->get("market_press_ok_to_pay"));
    find("hint")->setVisible(false);
    m_purse = find("purse")->add<PurseView>(std::vector<ImageSource>{"hall/toolbar_en/money.png"});
    m_purse->setBalances({g_UserInfo->getMoney()});
    // The coins change while the store is open: a payment arrives, or a red packet.
    events().registerListener(g_Event->HallEvent.REFRESHUI, this, [this](const HallRefresh& data) {
        if (data.money)
            m_purse->setBalances({*data.money});
    });
    m_ctr->onGoods = handler(this, &MarketScene::showGoods);
    requestGoods();
}

void MarketScene::requestGoods()
{
    m_listFailed = false;
    find("empty")->setVisible(false);
    m_ctr->requestGoods();
}

KeyAnswer MarketScene::onKeyDown(int key, int action)
{
    if (key == kEnterKey && m_listFailed) {
        g_AudioManager->playEffect(AudioConfig::Hall::ENTER);
        requestGoods();
        return KeyAnswer::Consumed;
    }
    return FeatureScene::onKeyDown(key, action);
}

void MarketScene::run()
{
    FeatureScene::run();
    m_purse->setBalances({g_UserInfo->getMoney()});
}

bool MarketScene::holdsFocus() const
{
    return m_shelf && m_shelf->firstEntry() != 0;
}

void MarketScene::showGoods(std::optional<std::vector<MarketGoods>> goods)
{
    m_listFailed = !goods.has_value();
    m_goods = std::move(goods).value_or(std::vector<MarketGoods>{});
    if (m_shelf)
        m_shelf->removeSelf();
    std::vector<GoodsCardData> cards;
    for (const MarketGoods& pack : m_goods) {
        cards.push_back({.id = pack.gid,
            .title = pack.name,
            .detail = pack.desc,
            .price = priceText(pack.price),
            .priceIcon = {}});
    }
    m_shelf = find("shelf")->add<GoodsShelf>(std::move(cards),
        GoodsShelf::Options{.width = kShelfWidth,
            .onEnter = [this](int index) { m_ctr->order(m_goods.at(static_cast<size_t>(index - 1))); },
            .onLeave = [](KeyName) {}});
    m_shelf->setAlign(kAlignCenter);
    auto* empty = find<Text>("empty");
    empty->setTextToFit(g_Language->get(m_listFailed ? "market_list_failed" : "market_no_data"));
    empty->setVisible(m_goods.empty());
    find("hint")->setVisible(!m_goods.empty());
    // Taken so that it goes back to the screen below when the shelf goes, with the store or a new list.
    if (m_shelf->firstEntry() != 0)
        g_KeyManager->pushEntry(m_shelf->firstEntry());
}

} // namespace gamehall
