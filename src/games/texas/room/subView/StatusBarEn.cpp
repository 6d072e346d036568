#include "games/texas/room/subView/StatusBarEn.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/ui/Image.h"
#include "config/KeysConfig.h"
#include "hall/common/animation/MoveEffectAnim.h"
#include "hall/common/audio/AudioManager.h"

namespace gamehall {
namespace {

constexpr double kItemPitch = 100;
constexpr Point kFirstFramePos{5, 3};

} // namespace

StatusBarEn::StatusBarEn(std::vector<Item> items)
    : mMenuData(std::move(items))
{
    for (const Item& item : mMenuData) {
        auto* icon = add<Image>(item.icon);
        icon->setPos(kItemPitch * static_cast<double>(m_MenuItems.size()), 0);
        m_MenuItems.emplace_back(icon);
    }
    g_KeyManager->bind(this, HallKeys::kStatusBar, this, &StatusBarEn::onKeyHandlerEvent);
}

void StatusBarEn::refreshFocus(MoveEffectAnim* frame)
{
    g_KeyManager->pushEntry(HallKeys::kStatusBar);
    refreshChoose();
    outAnimObj = frame;
}

void StatusBarEn::refreshChoose()
{
    g_AudioManager->playEffect(AudioConfig::Hall::FOCUS);
    const Image& icon = *getFocus();
    if (!m_anim) {
        m_anim = add<MoveEffectAnim>("hall/status_en/choose.png");
        m_anim->setPos(kFirstFramePos);
        m_anim->setImgSize(icon.getSize());
        return;
    }
    m_anim->addAnim({.pos = icon.getPos(), .size = icon.getSize()});
    if (outAnimObj)
        outAnimObj->setPos(icon.getPos());
}

void StatusBarEn::onKeyHandlerEvent(const FocusParam& param)
{
    if (param.event == KOnFocus || param.event == KOnLoseFocus) {
        // The screen shows one focus at a time, also while the betting panel has borrowed it.
        if (m_anim)
            m_anim->setVisible(param.event == KOnFocus);
    } else if (param.event == KOnEnter) {
        const Item& item = mMenuData[m_nFocus];
        events().dispatch(item.event, item.param);
    } else if (param.key == KBack || param.key == KBottom) {
        g_KeyManager->popEntry(this);
    } else if (param.key == KLeft || param.key == KRight) {
        const size_t count = m_MenuItems.size();
        m_nFocus = (m_nFocus + (param.key == KRight ? 1 : count - 1)) % count;
        refreshChoose();
    }
}

} // namespace gamehall
