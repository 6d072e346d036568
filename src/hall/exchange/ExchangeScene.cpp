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
#include "hall/common/report/Report.h"
#include "hall/common/ui/Message.h"
#include "hall/common/util/UIUtil.h"
#include "hall/exchange/ExchangeRecordsPanel.h"
#include "hall/exchange/ExchangeSceneCtr.h"
#include "hall/exchange/PhoneInputDialog.h"
#include "hall/feature/FeatureLook.h"
#include "hall/feature/GoodsShelf.h"
#include "hall/feature/PurseView.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/PropInfo.h"
#include "hall/gameData/UserInfo.h"
#include "hall/main/ToolBarLook.h"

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

constexpr int kLongestCode = 32;
constexpr double kBackgroundBlur = 8;
constexpr double kShelfWidth = 1120;
constexpr double kTabPitch = 240;
constexpr double kTabLabelSize = 28;
constexpr double kTabLabelWidth = 196;
using namespace FeaturePalette;
constexpr std::string_view kSavedPhone = "ExchangeInfo";

int currencyOf(Panel panel)
{
    return panel == Panel::Diamond ? PropInfo::Diamond : PropInfo::PhoneTicket;
}

/// The panel of a currency that the exchange deals in.
Panel panelOf(int ptype)
{
    return ptype == PropInfo::PhoneTicket ? Panel::PhoneTicket : Panel::Diamond;
}

std::string savedPhone()
{
    const auto saved = g_DataManager->loadData(kSavedPhone);
    return saved ? checkstring(field(*saved, "phone")) : std::string();
}

} // namespace

ExchangeScene::ExchangeScene(const ExchangeSceneData& data)
    : FeatureScene("hall/exchange/exchange_layout", {.blur = kBackgroundBlur, .hasControls = true})
    , m_panel(panelNamed(data.name))
{
    m_ctr = own<ExchangeSceneCtr>(ExchangeSceneCtr::Listener{
        .onGoods = handler(this, &ExchangeScene::showGoods),
        .onRecords = handler(
            this, [this](std::optional<ExchangeRecordPage> page) { m_records->showPage(std::move(page)); }),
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
    // A code goes as typed, so its keyboard does not begin with a capital as a name's does.
    m_codeField->setInputFlag(kEditBoxInputFlagNone);
    m_codeField->setOnTextChange(handler(this, [this](const std::string& text) { m_code = text; }));
    g_KeyManager->bind(find("field"), HallKeys::kRedeemCode, this, &ExchangeScene::onCodeKey);
    g_KeyManager->bind(find("redeem"), HallKeys::kRedeemButton, this, &ExchangeScene::onCodeKey);
    m_records = own<ExchangeRecordsPanel>(ExchangeRecordsPanel::Options{.view = find("records"),
        .requestPage = handler(this, [this](int page) { m_ctr->requestRecords(page); }),
        .onLeave = handler(this, &ExchangeScene::backToTabs),
        .showMessage = handler(this, &ExchangeScene::showMessage),
        .hideMessage = handler(this, [this] { find("message")->setVisible(false); })});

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
    }
    m_records->show(panel == Panel::Record);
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
        if (!m_records->askAgain())
            return false;
        find("message")->setVisible(false);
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
        m_records->enter();
        break;
    }
}

void ExchangeScene::backToTabs()
{
    g_KeyManager->setCurEntry(m_tabEntries.at(static_cast<size_t>(m_panel)));
}

void ExchangeScene::showGoods(int ptype, std::optional<std::vector<ExchangeGoods>> goods)
{
    if (!isExchangeCurrency(ptype))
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
    // A list comes while the focus is on the tabs, unless it comes again: the answer to a request sent again
    // after the late answer to the first. The focus then keeps its place along the shelf, or goes back to the
    // tab when no card is left.
    const int focused = m_shelf ? m_shelf->focusedPlace() : 0;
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
    if (focused == 0)
        return;
    if (m_shelf->firstEntry() != 0)
        m_shelf->focus(focused);
    else
        backToTabs();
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
    if (!isExchangeCurrency(ptype))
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
