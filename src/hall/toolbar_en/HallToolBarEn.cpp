#include "hall/toolbar_en/HallToolBarEn.h"

#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Text.h"
#include "config/ModleConfig.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/event/Event.h"
#include "hall/common/native/NativeEvent.h"
#include "hall/common/ui/CircleImage.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/main/ToolBarLook.h"
#include "hall/toolbar_en/HallToolBarItem.h"

#include <algorithm>
#include <cmath>

namespace gamehall {
namespace {

constexpr double kItemPitch = 162;
constexpr double kBounce = 30;
/// From an item's place in the row to its drop-down's background in the bar.
constexpr Point kSpinnerBgOffset{155, 80};
/// The background's shadow and its margin below the last entry.
constexpr double kSpinnerBgFoot = 30;

void injectDirection(KeyName key)
{
    constexpr std::pair<KeyName, int> kDirections[] = {
        {KTop, kUpKey}, {KBottom, kDownKey}, {KLeft, kLeftKey}, {KRight, kRightKey}};
    for (const auto& [name, code] : kDirections) {
        if (name == key)
            g_NativeEvent->injectKey(code);
    }
}

} // namespace

HallToolBarEn::HallToolBarEn(const HallConfig* config)
{
    addChild(SceneLoader::load("hall/toolbar_en/hall_toolbar_layout"));
    setFillParent(true, true);
    m_barView = find("barView");
    m_spinnerBg = find("spinnerBg");
    m_spinnerBg->setLevel(-1);
    m_nameTxt = find<Text>("nameTxt");
    m_moneyTxt = find<Text>("moneyTxt");
    m_coinsFontSize = m_moneyTxt->getRes().getStyle().fontSize;
    initBarView(config);

    events().registerListener(g_Event->kOnToolBarItemToTopEn, this, &HallToolBarEn::onToolBarTop);
    events().registerListener(g_Event->kOnToolBarItemToBottomEn, this, &HallToolBarEn::refreshUI);
    events().registerListener(g_Event->HallEvent.REFRESHUI, this, &HallToolBarEn::refreshUI);
}

void HallToolBarEn::dtor()
{
    const int focused = g_KeyManager->getCurEntry();
    if (std::ranges::any_of(
            m_toolbarItems, [&](const auto& item) { return item && item->hasEntry(focused); }))
        g_KeyManager->popEntry();
    Node::dtor();
}

void HallToolBarEn::initBarView(const HallConfig* config)
{
    if (!config || std::exchange(m_hasConfig, true))
        return;
    for (HallEntry entry : config->toolbar) {
        if (entry.id == ModleConfig::GameList || entry.id == ModleConfig::ActivityCentre)
            continue;
        if (entry.id == ModleConfig::Market)
            entry.lists.clear();
        auto* item = m_barView->add<HallToolBarItem>(entry, handler(this, &HallToolBarEn::onItemCallBack));
        item->setPos(kItemPitch * static_cast<double>(m_toolbarItems.size()), 0);
        item->setLevel(1);
        m_toolbarItems.emplace_back(item);
    }
    // The titles share the size at which the longest fits, so that none looks less important than the others.
    double titleSize = HallToolBarItem::kTitleSize;
    for (const Ref<HallToolBarItem>& item : m_toolbarItems)
        titleSize = std::min(titleSize, item->fitTitle(titleSize));
    for (const Ref<HallToolBarItem>& item : m_toolbarItems)
        item->fitTitle(titleSize);
    g_KeyManager->autoBind(m_toolbarItems, this, &HallToolBarEn::onKeyHandlerEvent, kHorizontal,
        [this](int index, int entry, KeyConfig& keys) {
            m_toolbarItems[index - 1]->setEntry(entry);
            if (index == 1)
                keys.left.reset();
            if (index == std::ssize(m_toolbarItems))
                keys.right.reset();
        });
}

void HallToolBarEn::bindVerticalKey(HallToolBarItem& item)
{
    if (const ItemText* first = item.getItemTxt(1)) {
        g_KeyManager->getkeyConfig(first->getEntry())->top = item.getEntry();
        g_KeyManager->getkeyConfig(item.getEntry())->bottom = first->getEntry();
    }
}

void HallToolBarEn::refreshUI(const HallRefresh& data)
{
    if (data.nick)
        m_nameTxt->setText(ToolsUtil::formatNick(*data.nick));
    if (data.icon)
        showHead(*data.icon);
    if (data.money)
        showCoins(*data.money);
    if (data.spinner == false) {
        m_spinnerBg->setVisible(false);
        // A glide that is still under way would open the drop-down again.
        m_anim.remove();
    }
}

void HallToolBarEn::showCoins(int64_t money)
{
    // The layout's field runs on past the screen's edge, where the end of a long figure would be cut off: the
    // field ends there, and a figure too long for it is set smaller.
    const double room = m_moneyTxt->getParent()->getSize().width - m_moneyTxt->getPos().x;
    const std::string figure = ToolBarLook::coinsText(money);
    double fontSize = m_coinsFontSize;
    m_moneyTxt->setText(figure, {.width = room, .fontSize = fontSize});
    while (m_moneyTxt->getSize().width > room && fontSize > 1) {
        fontSize = std::floor(fontSize * room / m_moneyTxt->getSize().width);
        m_moneyTxt->setText(figure, {.width = room, .fontSize = fontSize});
    }
}

void HallToolBarEn::showHead(int icon)
{
    const std::string file = ToolBarLook::headPicture(icon);
    if (m_head)
        return m_head->setFile(file);
    m_head = find("head")->add<CircleImage>(file);
    m_head->setRadius(ToolBarLook::kHeadRadius);
    m_head->setAlign(kAlignCenter);
}

void HallToolBarEn::onToolBarTop()
{
    if (m_toolbarItems.empty())
        return;
    m_direction = false;
    g_KeyManager->setCurEntry(m_toolbarItems.front()->getEntry());
}

void HallToolBarEn::onKeyHandlerEvent(const FocusParam& param)
{
    HallToolBarItem& item = *param.view<HallToolBarItem>();
    switch (param.event) {
    case KOnEnter:
        return item.onClick();
    case KOnFocus:
        return onItemFocus(item);
    case KOnLoseFocus:
        return onItemLoseFocus(item);
    case KNone:
        return onItemKey(item, param.key.value_or(KMenu));
    }
}

void HallToolBarEn::onItemFocus(HallToolBarItem& item)
{
    g_AudioManager->playEffect(AudioConfig::Hall::FOCUS);
    const Point pos = item.getPos();
    m_anim.create(*m_barView, pos, item.getSize(), 0, true);
    m_anim.focus(pos, handler(&item, [this, &item, pos] {
        item.setStatus(true);
        m_spinnerBg->setVisible(item.getItemNum() > 0);
        m_spinnerBg->setPos(pos.x + kSpinnerBgOffset.x, pos.y + kSpinnerBgOffset.y);
        m_spinnerBg->setSize({}, item.getItemNum() * HallToolBarItem::kEntryPitch + kSpinnerBgFoot);
    }));
}

void HallToolBarEn::onItemLoseFocus(HallToolBarItem& item)
{
    if (!m_direction) {
        m_anim.remove();
        item.setStatus(false);
        m_spinnerBg->setVisible(false);
        return;
    }
    const Point pos = item.getPos();
    m_anim.glide({pos.x, pos.y + HallToolBarItem::kFrameDrop}, handler(&item, [this, &item] {
        m_anim.remove();
        item.setAnim();
        m_direction = false;
    }));
}

void HallToolBarEn::onItemKey(HallToolBarItem& item, KeyName key)
{
    if (key == KLeft || key == KRight) {
        m_anim.bounce({item.getPos().x + (key == KLeft ? -kBounce : kBounce), item.getPos().y});
    } else if (key == KBottom && item.getItemNum() > 0) {
        m_direction = true;
        item.onToolBarBottom();
    } else if (key == KBottom) {
        events().dispatch(g_Event->kOnToolBarItemToBottomEn, {.spinner = false});
    }
}

void HallToolBarEn::onItemCallBack(HallToolBarItem& item, KeyName key)
{
    m_direction = false;
    g_KeyManager->setCurEntry(item.getEntry());
    // So that Left and Right go on to the item's neighbour, exactly as the remote's would.
    injectDirection(key);
    item.removeEffect();
}

} // namespace gamehall
