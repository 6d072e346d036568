#include "hall/main/components/ToolBar.h"

#include "Rivulon/actions/Actions.h"
#include "Rivulon/api/Director.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "config/ChannelConfig.h"
#include "config/ModleConfig.h"
#include "config/Scenes.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/report/Report.h"
#include "hall/common/ui/CircleImage.h"
#include "hall/common/ui/Message.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/common/util/UIUtil.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/UserInfo.h"
#include "hall/main/HallSceneCtr.h"
#include "hall/main/MenuFunctions.h"
#include "hall/main/ToolBarLook.h"
#include "hall/main/components/CoinRoll.h"
#include "hall/main/components/ToolBarAnim.h"

#include <algorithm>

namespace gamehall {
namespace {

constexpr double kFirstItemX = 250;
constexpr double kItemPitch = 160;
constexpr double kGamesItemPitch = 285;
constexpr Point kFunctionListPos{-35, 75};
constexpr Point kGameListPos{0, 75};
constexpr Point kIptvGameListPos{450, 230};

constexpr double kNickSize = 28;
constexpr double kNickWidth = 155;
constexpr int kGlideFrames = 30;
constexpr int kGlideLevel = -2;
constexpr double kPulseScale = 1.2;
constexpr double kPulseTime = 400;

void showAmount(Text& text, std::string amount)
{
    text.setVisible(true);
    text.setTextToFit(std::move(amount));
    text.stopAllAction();
    text.runAction(ScaleTo::create(
        {.scaleX = kPulseScale, .scaleY = kPulseScale, .time = kPulseTime, .autoRemove = true}));
}

void addSpinner(ToolBarItem& item, const std::vector<HallEntry>& games)
{
    const HallEntry& entry = item.getData();
    if (entry.id == ModleConfig::GameList) {
        const Point pos = g_ChannelConfig->current().isIPTV ? kIptvGameListPos : kGameListPos;
        item.spinner = item.add<GameSpinner>(pos.x, pos.y, games);
    } else if (!entry.lists.empty()) {
        item.spinner =
            item.add<HallSpinner>(kFunctionListPos.x, kFunctionListPos.y, displayedEntries(entry.lists));
        item.spinner->hide();
    }
}

} // namespace

ToolBar::ToolBar(const HallConfig* hallConfig)
    : m_firstConfig(hallConfig)
    , m_layout(SceneLoader::load("hall/main/components/toolbar_layout"))
{
    addChild(m_layout);
    setFillParent(true, true);
    m_moneyText = find<Text>("moneyText");
    m_coinRoll = own<CoinRoll>(*m_moneyText);
    m_head = find("head")->add<CircleImage>(ToolBarLook::headPicture(g_UserInfo->icon));
    m_head->setRadius(ToolBarLook::kHeadRadius);
    m_head->setAlign(kAlignCenter);
    events().registerListener(g_Event->kRedPacketAninPlayMoveMoney, this, &ToolBar::scrollMoney);
}

void ToolBar::ctor()
{
    Node::ctor();
    createItemLayer(std::exchange(m_firstConfig, nullptr));
}

void ToolBar::dtor()
{
    // A page that took the focus from the games item has left that item's entry on the stack.
    const std::optional<int> focused = g_KeyManager->popEntry();
    if (std::ranges::any_of(m_items, [&](const auto& item) { return item && item->selfEntry == focused; }))
        g_KeyManager->popEntry();
    // The coin text must be back in the bar before the bar's nodes go.
    stopScroll();
    Node::dtor();
}

void ToolBar::createItemLayer(const HallConfig* hallConfig)
{
    gamehall::destroy(m_itemLayer);
    m_items.clear();
    m_itemLayer = m_layout->add<Node>();
    m_itemLayer->setFillParent(true, true);
    if (!hallConfig || !hallConfig->hasBothLists)
        return;
    addGameName();
    addItems(*hallConfig);
    bindKeys();
}

void ToolBar::addGameName()
{
    const SelectedGame* game = g_DataManager->getHallData().getSelectedGameInfo();
    if (game && game->id != 0)
        m_itemLayer->add<Image>(ToolBarLook::picture("hall/toolbar/game_name", game->id, false));
}

void ToolBar::addItems(const HallConfig& hallConfig)
{
    if (hallConfig.toolbar.empty())
        return;
    double x = kFirstItemX;
    // The server's first entry is that of the games, whose place the selected game's name has taken.
    for (const HallEntry& entry :
        displayedEntries({hallConfig.toolbar.begin() + 1, hallConfig.toolbar.end()})) {
        auto* item = m_itemLayer->add<ToolBarItem>(entry);
        item->setPos(x, 0);
        x += entry.id == ModleConfig::GameList ? kGamesItemPitch : kItemPitch;
        addSpinner(*item, hallConfig.appgames);
        m_items.emplace_back(item);
    }
    if (!m_items.empty())
        m_items.back()->showLine();
}

void ToolBar::bindKeys()
{
    std::optional<int> gamesEntry;
    g_KeyManager->autoBind(
        m_items, this, &ToolBar::onKeyHandlerEvent, kHorizontal, [&](int index, int entry) {
            ToolBarItem& item = *m_items[index - 1];
            item.selfEntry = entry;
            if (item.getData().id == ModleConfig::GameList)
                gamesEntry = entry;
        });
    if (gamesEntry)
        g_KeyManager->pushEntry(*gamesEntry);
}

void ToolBar::onKeyHandlerEvent(const FocusParam& param)
{
    auto* item = param.view<ToolBarItem>();
    // It has gone with an earlier item layer.
    if (!item)
        return;
    switch (param.event) {
    case KOnEnter:
        if (!doEnterKeyDown(*item))
            events().dispatch(g_Event->HallEvent.HALL_TOOLBAR_HANDLER, param);
        g_AudioManager->playEffect(AudioConfig::Hall::ENTER);
        break;
    case KOnFocus:
        glideTo(*item);
        if (param.key && param.key != kEnter)
            g_AudioManager->playEffect(AudioConfig::Hall::TOP_TOOLBAR_ONFOCUS);
        break;
    case KOnLoseFocus:
        // When the focus leaves the bar, no new glide replaces one that would still light the item up.
        if (m_anim)
            m_anim->stop();
        item->showLight(false);
        if (item->spinner)
            item->spinner->hide();
        break;
    case KNone:
        if (item->spinner && param.key)
            item->spinner->handleKey(*param.key);
        break;
    }
}

void ToolBar::glideTo(ToolBarItem& item)
{
    const Point pos = item.getAbsolutePos();
    if (!m_anim) {
        m_anim = add<ToolBarAnim>();
        m_anim->setPos(pos);
        m_anim->setLevel(kGlideLevel);
    }
    m_anim->moveTo(pos, kGlideFrames, handler(&item, [&item] {
        item.showLight(true);
        if (item.spinner)
            item.spinner->show();
    }));
}

bool ToolBar::doEnterKeyDown(const ToolBarItem& item)
{
    const HallEntry* entry = item.getSelectedItemData();
    if (!entry || !HallSceneCtr::checkLogin())
        return false;
    if (entry->enabled)
        return onClick(*entry);
    UIUtil::showToast({.msg = g_Language->get("function_develping")});
    return false;
}

bool ToolBar::onClick(const HallEntry& entry)
{
    if (entry.id != ModleConfig::Help)
        return MenuFunctions::open(entry);
    // A whole screen, where the English menu has a dialog.
    g_Report->reportD(ReportEvent::kClickProblemFeedback);
    g_Director->runWithScene(Scenes::FeedBackScene);
    return true;
}

void ToolBar::refreshUI(const HallRefresh& data)
{
    if (data.nick)
        setFittedText(*find<Text>("nick"), ToolsUtil::formatNick(*data.nick), kNickSize, kNickWidth);
    if (data.icon)
        m_head->setFile(ToolBarLook::headPicture(*data.icon));
    if (data.money)
        showAmount(*m_moneyText, ToolBarLook::coinsText(*data.money));
    if (data.diamond)
        showAmount(*find<Text>("ingotText"), ToolsUtil::formatMoney(*data.diamond));
}

void ToolBar::scrollMoney(const RedPacketCoins& scrollData)
{
    m_coinRoll->start(scrollData.startMoney, scrollData.addMoney);
}

void ToolBar::stopScroll()
{
    m_coinRoll->stop();
}

} // namespace gamehall
