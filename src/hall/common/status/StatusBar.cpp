#include "hall/common/status/StatusBar.h"

#include "Rivulon/actions/Actions.h"
#include "VeskEngine/ui/Image.h"
#include "config/KeysConfig.h"
#include "hall/common/animation/MoveEffectAnim.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/event/Event.h"

namespace gamehall {
namespace {

/// Puts the bar above the screen, and the tab to its left.
constexpr double kOutOfSight = -100;
constexpr double kSlideTime = 200;
constexpr Point kFrameOffset{5, 3};
constexpr int kSlotLevel = -2;
constexpr int kFrameLevel = -1;
constexpr int kFullHp = 2;

void slideTo(DrawingBase& node, double x, double y)
{
    node.stopAllAction();
    node.runAction(MoveTo::create({.x = x, .y = y, .time = kSlideTime}));
}

} // namespace

StatusBar::StatusBar()
{
    setFillParent(true, true);
    m_tab = add<Image>("games/texas/room/menu.png");
    m_background = add<Image>("hall/status/bg.png");
    m_background->setPos(0, kOutOfSight);

    events().registerListener(g_Event->kStatusBarShow, this, &StatusBar::onShow);
    events().registerListener(g_Event->kStatusBarHide, this, &StatusBar::onHide);
    events().registerListener(g_Event->kStatusBarSuspend, this, &StatusBar::onSuspend);
    events().registerListener(g_Event->kStatusBarResume, this, &StatusBar::onResume);
    g_KeyManager->bind(this, HallKeys::kStatusBar, this, &StatusBar::onKeyHandlerEvent);
}

void StatusBar::addMenuItem(const MenuItemData& record)
{
    auto* item = m_background->add<MenuItem>();
    item->setIcon(record.icon);
    item->setClickEvent(record);
    m_items.emplace_back(item);
    item->setPosByIndex(m_items.size());

    auto* slot = m_background->add<Image>(MenuItem::kNormalFile);
    slot->setPos(item->getPos());
    slot->setLevel(kSlotLevel);
    if (!m_frame)
        refreshFocus();
}

void StatusBar::refreshFocus()
{
    g_AudioManager->playEffect(AudioConfig::Hall::FOCUS);
    const Point position = m_items[m_focus]->getPos() + kFrameOffset;
    if (m_frame) {
        m_frame->addAnim({.pos = position});
        return;
    }
    m_frame = m_background->add<MoveEffectAnim>(MenuItem::kSelectedFile);
    m_frame->setPos(position);
    m_frame->setImgSize(MenuItem::kSize);
    m_frame->setLevel(kFrameLevel);
}

void StatusBar::onKeyHandlerEvent(const FocusParam& param)
{
    const size_t count = m_items.size();
    if (param.event == KOnEnter && count > 0)
        m_items[m_focus]->onClick();
    if (param.event != KNone)
        return;
    if (param.key == KBack || param.key == KBottom) {
        events().dispatch(g_Event->kStatusBarHide);
    } else if ((param.key == KLeft || param.key == KRight) && count > 0) {
        m_focus = (m_focus + (param.key == KRight ? 1 : count - 1)) % count;
        refreshFocus();
    }
}

void StatusBar::slide(bool in)
{
    m_isInMenu = in;
    slideTo(*m_background, 0, in ? 0 : kOutOfSight);
    slideTo(*m_tab, in ? kOutOfSight : 0, 0);
    if (in)
        g_KeyManager->pushEntry(HallKeys::kStatusBar);
    else
        g_KeyManager->popEntry(this);
}

void StatusBar::onShow()
{
    if (m_isInMenu)
        return;
    slide(true);
    m_isSuspended = false;
    m_hp = kFullHp;
}

void StatusBar::onHide()
{
    if (m_isInMenu)
        slide(false);
    m_hp = 0;
}

void StatusBar::onSuspend()
{
    if (!m_isInMenu)
        return;
    m_isSuspended = true;
    --m_hp;
    slide(false);
}

void StatusBar::onResume()
{
    const int hp = m_hp;
    if (m_isSuspended && hp > 0)
        events().dispatch(g_Event->kStatusBarShow);
    m_hp = hp;
}

} // namespace gamehall
