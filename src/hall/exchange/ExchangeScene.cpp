#include "hall/exchange/ExchangeScene.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/ui/EditText.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "config/DialogConfig.h"
#include "config/KeysConfig.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/php/PHPManager.h"
#include "hall/common/report/Report.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/ui/Message.h"
#include "hall/common/util/UIUtil.h"
#include "hall/exchange/PhoneInputDialog.h"
#include "hall/feature/FeatureLook.h"
#include "hall/feature/GoodsShelf.h"
#include "hall/feature/PurseView.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/PropInfo.h"
#include "hall/gameData/UserInfo.h"
#include "hall/main/ToolBarLook.h"
#include "wire/WholeNumber.h"

#include <algorithm>

#include <fmt/format.h>

namespace gamehall {
namespace {

using Panel = ExchangeScene::Panel;

struct PanelRow {
    Panel panel;
    std::string_view name;
    std::string_view label;
};

constexpr PanelRow kPanels[] = {
    {Panel::PhoneTicket, "exchangePhoneTicket", "exchange_tab_ticket"},
    {Panel::Diamond, "diamondExchange", "exchange_tab_diamond"},
    {Panel::Code, "exchangeNum", "exchange_tab_code"},
    {Panel::Record, "exchangeRecord", "exchange_tab_record"},
};

constexpr size_t kMostGoods = 100;
constexpr size_t kRecordsPerPage = 6;
constexpr int kLongestCode = 32;
constexpr double kBackgroundBlur = 8;
constexpr double kShelfWidth = 1120;
constexpr double kTabPitch = 240;
constexpr double kTabLabelSize = 28;
constexpr double kTabLabelWidth = 196;
constexpr double kRecordSize = 26;
constexpr double kRecordPitch = 42;
constexpr double kRecordIcon = 30;
using namespace FeaturePalette;
constexpr std::string_view kSavedPhone = "ExchangeInfo";

int currencyOf(Panel panel)
{
    return panel == Panel::Diamond ? PropInfo::Diamond : PropInfo::PhoneTicket;
}

/// As the edition's texts name it in a sentence.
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

/// The panel of a currency that the exchange deals in.
Panel panelOf(int ptype)
{
    return ptype == PropInfo::PhoneTicket ? Panel::PhoneTicket : Panel::Diamond;
}

bool isDealtIn(int ptype)
{
    return ptype == PropInfo::PhoneTicket || ptype == PropInfo::Diamond || ptype == PropInfo::DiamondNew;
}

bool isSuccess(const Json& reply)
{
    return reply.is_object() && checkint(field(reply, "status")) == 0;
}

/// More than one page, or a page after the first.
bool hasPages(const ExchangeRecordPage& page)
{
    return page.pages > 1 || page.page > 1;
}

std::string statusText(const ExchangeRecord& record)
{
    if (!record.state)
        return record.status;
    switch (*record.state) {
    case 0:
        return g_Language->get("exchange_status_pending");
    case 1:
        return g_Language->get("exchange_status_done");
    case 2:
        return g_Language->get("exchange_status_failed");
    default:
        return g_Language->get("exchange_status_unknown");
    }
}

std::string savedPhone()
{
    const auto saved = g_DataManager->loadData(kSavedPhone);
    return saved ? checkstring(field(*saved, "phone")) : std::string();
}

} // namespace

std::optional<std::vector<ExchangeGoods>> readExchangeGoods(const Json& info)
{
    const Json& list = field(info, "goods");
    if (!list.is_array())
        return std::nullopt;
    std::vector<ExchangeGoods> goods;
    for (const Json& item : list) {
        const std::optional<int> id = optwhole<int>(field(item, "id"));
        const std::optional<int64_t> cost = optwhole<int64_t>(field(item, "cost"));
        ExchangeGoods offer{.id = id.value_or(0),
            .name = checkstring(field(item, "name")),
            .cost = cost.value_or(-1),
            .ptype = checkint(field(item, "ptype")),
            .needsPhone = checkint(field(item, "phone")) == 1};
        if (offer.id <= 0 || offer.cost < 0 || offer.name.empty())
            continue;
        goods.push_back(std::move(offer));
        if (goods.size() == kMostGoods)
            break;
    }
    return goods;
}

std::optional<ExchangeRecordPage> readExchangeRecords(const Json& info)
{
    const Json& list = field(info, "records");
    if (!list.is_array())
        return std::nullopt;
    ExchangeRecordPage page{.page = std::max(checkint(field(info, "page")), 1),
        .pages = std::max(checkint(field(info, "pages")), 1)};
    page.page = std::min(page.page, page.pages);
    for (const Json& item : list) {
        const std::optional<int64_t> cost = optwhole<int64_t>(field(item, "cost"));
        const Json& status = field(item, "status");
        const std::optional<int> state = optwhole<int>(status);
        ExchangeRecord record{.time = checkstring(field(item, "time")),
            .name = checkstring(field(item, "name")),
            .cost = cost.value_or(0),
            .ptype = checkint(field(item, "ptype")),
            .state = state,
            .status = state || !status.is_string() ? std::string() : status.get<std::string>()};
        if (record.name.empty() || !cost)
            continue;
        page.records.push_back(std::move(record));
        if (page.records.size() == kRecordsPerPage)
            break;
    }
    return page;
}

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
    if (!isSuccess(reply) || !isDealtIn(ptype))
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

ExchangeScene::ExchangeScene(const ExchangeSceneData& data)
    : FeatureScene("hall/exchange/exchange_layout", {.blur = kBackgroundBlur, .hasControls = true})
    , m_panel(panelNamed(data.name))
{
    m_ctr = own<ExchangeSceneCtr>(ExchangeSceneCtr::Listener{
        .onGoods = handler(this, &ExchangeScene::showGoods),
        .onRecords = handler(this, &ExchangeScene::showRecords),
        .onBalances = handler(this, &ExchangeScene::showBalances),
        .onGoodsChanged = handler(this, &ExchangeScene::changeGoods),
    });
    events().registerListener(g_Event->HallEvent.REFRESHUI, this, &ExchangeScene::onRefresh);

    m_purse = find("purse")->add<PurseView>(std::vector<ImageSource>{"hall/toolbar_en/money.png",
        *PropInfo::PropIconMap(PropInfo::PhoneTicket), *PropInfo::PropIconMap(PropInfo::Diamond)});
    showBalances();

    m_codeField = find<EditText>("codeText");
    m_codeField->setHintText(g_Language->get("exchange_code_field"), kHint);
    m_codeField->setMaxLength(kLongestCode);
    m_codeField->setOnTextChange(handler(this, [this](const std::string& text) { m_code = text; }));
    g_KeyManager->bind(find("field"), HallKeys::kRedeemCode, this, &ExchangeScene::onCodeKey);
    g_KeyManager->bind(find("redeem"), HallKeys::kRedeemButton, this, &ExchangeScene::onCodeKey);
    g_KeyManager->bind(find("records"), HallKeys::kExchangeRecords, this, &ExchangeScene::onRecordsKey);

    buildTabs();
    m_ctr->requestBalances();
}

ExchangeScene::Panel ExchangeScene::panelNamed(std::string_view name)
{
    for (const PanelRow& row : kPanels) {
        if (row.name == name)
            return row.panel;
    }
    return Panel::PhoneTicket;
}

void ExchangeScene::run()
{
    FeatureScene::run();
    showBalances();
    // Taken so that it goes back to the screen below when the exchange closes.
    if (!std::exchange(m_tookFocus, true))
        g_KeyManager->pushEntry(m_tabEntries.at(static_cast<size_t>(m_panel)));
}

KeyAnswer ExchangeScene::onKeyDown(int key, int action)
{
    if (key == kUpKey && !std::exchange(m_reportedUp, true))
        g_Report->reportD(ReportEvent::kClickExchangeUp);
    if (key == kDownKey && !std::exchange(m_reportedDown, true))
        g_Report->reportD(ReportEvent::kClickExchangeDown);
    return FeatureScene::onKeyDown(key, action);
}

void ExchangeScene::buildTabs()
{
    DrawingBase* row = find("tabs");
    std::vector<DrawingBase*> tabs;
    for (const PanelRow& panel : kPanels) {
        auto* tab = row->add<Image>("hall/exchange/tab.png");
        tab->setAlign(kAlignLeft);
        tab->setPos(kTabPitch * static_cast<double>(tabs.size()) + (kTabPitch - tab->getSize().width) / 2, 0);
        auto* on = tab->add<Image>("hall/exchange/tab_on.png");
        on->setName("on");
        on->setAlign(kAlignCenter);
        auto* light = tab->add<Image>("hall/exchange/tab_focus.png");
        light->setName("light");
        light->setAlign(kAlignCenter);
        light->setVisible(false);
        auto* label = tab->add<Text>("", TextOptions{.color = kIvory});
        setFittedText(*label, g_Language->get(panel.label), kTabLabelSize, kTabLabelWidth);
        label->setAlign(kAlignCenter);
        tabs.push_back(tab);
        m_tabs.emplace_back(tab);
    }
    g_KeyManager->autoBind(tabs, this, &ExchangeScene::onTabKey, kHorizontal,
        [this](int, int entry, KeyConfig&) { m_tabEntries.push_back(entry); });
}

void ExchangeScene::onTabKey(const FocusParam& param)
{
    auto* tab = param.view<DrawingBase>();
    switch (param.event) {
    case KOnFocus:
        tab->find("light")->setVisible(true);
        if (param.key)
            g_AudioManager->playEffect(AudioConfig::Hall::FOCUS);
        showPanel(kPanels[param.index() - 1].panel);
        break;
    case KOnLoseFocus:
        tab->find("light")->setVisible(false);
        break;
    case KOnEnter:
        g_AudioManager->playEffect(AudioConfig::Hall::ENTER);
        if (!askAgain())
            enterPanel();
        break;
    case KNone:
        if (param.key == KBottom)
            enterPanel();
        break;
    }
}

void ExchangeScene::showPanel(Panel panel)
{
    m_panel = panel;
    for (size_t i = 0; i < m_tabs.size(); ++i)
        m_tabs[i]->find("on")->setVisible(kPanels[i].panel == panel);
    const bool shelf = panel == Panel::PhoneTicket || panel == Panel::Diamond;
    find("goods")->setVisible(shelf);
    find("code")->setVisible(panel == Panel::Code);
    find("records")->setVisible(panel == Panel::Record);
    find("message")->setVisible(false);

    if (shelf) {
        PanelState& state = m_shelves[static_cast<size_t>(panel)];
        buildShelf();
        if (!std::exchange(state.asked, true))
            m_ctr->requestGoods(currencyOf(panel));
        else if (state.failed)
            showMessage("exchange_list_failed");
        else if (state.goods.empty())
            showMessage("exchange_no_goods");
    } else if (panel == Panel::Record) {
        if (!std::exchange(m_recordsAsked, true))
            m_ctr->requestRecords(1);
        else if (m_recordsFailed)
            showRecords(std::nullopt);
        else
            showRecords(m_records);
    }
}

bool ExchangeScene::askAgain()
{
    switch (m_panel) {
    case Panel::PhoneTicket:
    case Panel::Diamond:
        if (!std::exchange(m_shelves[static_cast<size_t>(m_panel)].failed, false))
            return false;
        find("message")->setVisible(false);
        m_ctr->requestGoods(currencyOf(m_panel));
        return true;
    case Panel::Record:
        if (!std::exchange(m_recordsFailed, false))
            return false;
        find("message")->setVisible(false);
        m_ctr->requestRecords(m_records.page);
        return true;
    case Panel::Code:
        return false;
    }
    return false;
}

void ExchangeScene::enterPanel()
{
    switch (m_panel) {
    case Panel::PhoneTicket:
    case Panel::Diamond:
        if (m_shelf && m_shelf->firstEntry() != 0)
            g_KeyManager->setCurEntry(m_shelf->firstEntry());
        break;
    case Panel::Code:
        g_KeyManager->setCurEntry(HallKeys::kRedeemCode);
        break;
    case Panel::Record:
        if ((!m_records.records.empty() || hasPages(m_records)) && !m_recordsFailed)
            g_KeyManager->setCurEntry(HallKeys::kExchangeRecords);
        break;
    }
}

void ExchangeScene::backToTabs()
{
    g_KeyManager->setCurEntry(m_tabEntries.at(static_cast<size_t>(m_panel)));
}

void ExchangeScene::showGoods(int ptype, std::optional<std::vector<ExchangeGoods>> goods)
{
    if (!isDealtIn(ptype))
        return;
    const Panel panel = panelOf(ptype);
    PanelState& state = m_shelves[static_cast<size_t>(panel)];
    state.failed = !goods.has_value();
    state.goods = std::move(goods).value_or(std::vector<ExchangeGoods>{});
    if (panel != m_panel)
        return;
    buildShelf();
    if (state.failed)
        showMessage("exchange_list_failed");
    else if (state.goods.empty())
        showMessage("exchange_no_goods");
}

void ExchangeScene::buildShelf()
{
    // The focus is on the tabs whenever the goods change.
    if (m_shelf)
        m_shelf->removeSelf();
    // The shelf keeps to its own panel's goods, whichever panel is shown when an item changes.
    const Panel panel = m_panel;
    std::vector<GoodsCardData> cards;
    for (const ExchangeGoods& goods : m_shelves.at(static_cast<size_t>(panel)).goods)
        cards.push_back(cardOf(panel, goods.id).value());
    m_shelf = find("goods")->add<GoodsShelf>(std::move(cards),
        GoodsShelf::Options{.width = kShelfWidth,
            .onEnter = handler(this, [this, panel](int index) { pickGoods(panel, index); }),
            .onLeave =
                [this](KeyName key) {
                    if (key == KTop)
                        backToTabs();
                },
            .dataOf = handler(this, [this, panel](int id) { return cardOf(panel, id); })});
    m_shelf->setAlign(kAlignCenter);
}

std::optional<GoodsCardData> ExchangeScene::cardOf(Panel panel, int id) const
{
    for (const ExchangeGoods& goods : m_shelves.at(static_cast<size_t>(panel)).goods) {
        if (goods.id == id) {
            return GoodsCardData{.id = goods.id,
                .title = goods.name,
                .detail = goods.needsPhone ? g_Language->get("exchange_to_phone") : std::string(),
                .price = ToolBarLook::coinsText(goods.cost),
                .priceIcon = PropInfo::PropIconMap(goods.ptype)};
        }
    }
    return std::nullopt;
}

void ExchangeScene::changeGoods(int ptype, ExchangeGoods changed)
{
    if (!isDealtIn(ptype))
        return;
    for (ExchangeGoods& goods : m_shelves.at(static_cast<size_t>(panelOf(ptype))).goods) {
        if (goods.id == changed.id)
            goods = changed;
    }
    // The card changes in place, so the focus stays on it.
    events().dispatch(g_Event->kTVListItemDataChanged, changed.id);
}

void ExchangeScene::pickGoods(Panel panel, int index)
{
    const ExchangeGoods goods =
        m_shelves.at(static_cast<size_t>(panel)).goods.at(static_cast<size_t>(index - 1));
    const int ptype = currencyOf(panel);
    if (!goods.needsPhone) {
        m_ctr->exchange(ptype, goods);
        return;
    }
    g_DialogManager->showDialog(DialogConfig::PhoneInputDialog,
        {.phone = savedPhone(), .onConfirm = handler(this, [this, ptype, goods](const std::string& phone) {
             g_DataManager->saveData(kSavedPhone, {{"phone", phone}});
             m_ctr->exchange(ptype, goods, phone);
         })});
}

void ExchangeScene::onCodeKey(const FocusParam& param)
{
    if (param.event == KNone && param.key == KTop) {
        backToTabs();
        return;
    }
    const bool onField = param.entry == HallKeys::kRedeemCode;
    onFieldKey(param, *find(onField ? "fieldLight" : "redeemLight"), onField ? m_codeField.get() : nullptr,
        handler(this, &ExchangeScene::redeem));
}

void ExchangeScene::redeem()
{
    if (m_code.find_first_not_of(' ') == std::string::npos) {
        UIUtil::showToast({.msg = g_Language->get("exchange_code_empty")});
        return;
    }
    m_ctr->redeem(m_code);
}

void ExchangeScene::onRecordsKey(const FocusParam& param)
{
    if (param.event == KOnFocus || param.event == KOnLoseFocus) {
        find<Text>("page")->setText(
            find<Text>("page")->getText(), {.color = param.event == KOnFocus ? kGold : kLavender});
    }
    if (param.event != KNone)
        return;
    if (param.key == KTop) {
        backToTabs();
    } else if (param.key == KLeft && m_records.page > 1) {
        m_ctr->requestRecords(m_records.page - 1);
    } else if (param.key == KRight && m_records.page < m_records.pages) {
        m_ctr->requestRecords(m_records.page + 1);
    }
}

void ExchangeScene::showRecords(std::optional<ExchangeRecordPage> page)
{
    // A page that could not be had leaves the one before, to ask for again.
    m_recordsFailed = !page.has_value();
    if (page)
        m_records = std::move(*page);
    if (m_panel != Panel::Record)
        return;
    DrawingBase* rows = find("rows");
    rows->removeAllChildren();
    if (m_recordsFailed) {
        find("page")->setVisible(false);
        find("heading")->setVisible(false);
        showMessage("exchange_records_failed");
        // The tab asks again.
        if (g_KeyManager->getCurEntry() == HallKeys::kExchangeRecords)
            backToTabs();
        return;
    }
    double y = 0;
    for (const ExchangeRecord& record : m_records.records) {
        auto* row = rows->add<Node>();
        row->setSize(rows->getSize().width, kRecordPitch);
        row->setPos(0, y);
        y += kRecordPitch;
        const auto cell = [row](const std::string& text, double x, double width, Color color) {
            auto* view = row->add<Text>("", TextOptions{.color = color});
            setFittedText(*view, text, kRecordSize, width);
            view->setAlign(kAlignLeft);
            view->setPos(x, 0);
            return view;
        };
        cell(record.time, 0, 260, kLavender);
        cell(record.name, 280, 440, kIvory);
        double costX = 740;
        if (const auto icon = PropInfo::PropIconMap(record.ptype)) {
            auto* image = row->add<Image>(*icon);
            image->setSize(kRecordIcon, kRecordIcon);
            image->setAlign(kAlignLeft);
            image->setPos(costX, 0);
            costX += kRecordIcon + 8;
        }
        cell(ToolBarLook::coinsText(record.cost), costX, 120, kIvory);
        cell(statusText(record), 900, 180, kLavender);
    }
    const bool empty = m_records.records.empty();
    find("heading")->setVisible(!empty);
    // A later page that has come back empty keeps the bar, which leads back to the pages before.
    auto* pageText = find<Text>("page");
    pageText->setTextToFit(g_Language->format("exchange_page", m_records.page, m_records.pages));
    pageText->setVisible(!empty || hasPages(m_records));
    if (empty)
        showMessage(hasPages(m_records) ? "exchange_page_empty" : "exchange_no_records");
}

void ExchangeScene::showBalances()
{
    m_purse->setBalances({g_UserInfo->getMoney(), g_UserInfo->getPhoneTicket(), g_UserInfo->getDiamond()});
}

void ExchangeScene::onRefresh(const HallRefresh& refresh)
{
    if (refresh.bg)
        setBackground(*refresh.bg);
    if (refresh.money || refresh.diamond || refresh.feecard)
        showBalances();
}

void ExchangeScene::showMessage(std::string_view key)
{
    auto* message = find<Text>("message");
    message->setTextToFit(g_Language->get(key));
    message->setVisible(true);
}

} // namespace gamehall
