#include "hall/redPacket/RedPacketAnim.h"

#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/core/System.h"
#include "VeskEngine/ui/Text.h"
#include "hall/common/animation/DropGoldAnim.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/particle/ParticleSystem.h"
#include "hall/common/util/ToolsUtil.h"

namespace gamehall {
namespace {

/// Just below the first dialog, like the coin shower.
constexpr int kLevel = 1000;
constexpr double kPacketsPerBatch = 30;
/// From the start until the coins fly, and then until the end.
constexpr double kOpenTime = 1200;
constexpr double kPourTime = 3300;

} // namespace

RedPacketAnim* RedPacketAnim::play(const RedPacketCoins& coins)
{
    auto* anim = create<RedPacketAnim>(coins);
    anim->setLevel(kLevel);
    anim->addToRoot();
    return anim;
}

RedPacketAnim::RedPacketAnim(RedPacketCoins coins)
    : m_coins(std::move(coins))
{
    setName("redPacketAnim");
    setFillParent(true, true);
    if (ParticleNode* packets =
            ParticleSystem::getInstance().create({.file = "hall/redpacket/anim/redPacket_particle.png",
                .particle = &ParticleRedPacket,
                .color = false,
                .parType = kParticleTypeBlast,
                .maxNum = kPacketsPerBatch,
                .moredata = {.h = static_cast<double>(System::getScreenHeight()),
                    .w = static_cast<double>(System::getScreenWidth())}})) {
        // Below the packet that opens, and gone together with this view.
        packets->setLevel(-1);
        packets->resume();
        addChild(packets);
    }
    addChild(SceneLoader::load("hall/redPacket/layout/redpacket_anim_layout"));
    find<Text>("amount")->setTextToFit("+" + ToolsUtil::skipMoney(m_coins.addMoney));
    find<Text>("from")->setTextToFit(g_Language->format("redPacket_from", m_coins.from));
    g_AudioManager->playEffect(AudioConfig::Hall::RedPacketAnim);
    m_timer.once(kOpenTime, handler(this, &RedPacketAnim::flyCoins));
}

void RedPacketAnim::flyCoins()
{
    DropGoldAnim::play(this);
    events().dispatch(g_Event->kRedPacketAninPlayMoveMoney, m_coins);
    m_timer.once(kPourTime, handler(this, &RedPacketAnim::finish));
}

void RedPacketAnim::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_timer.stop();
    removeSelf();
    events().dispatch(g_Event->kRedPacketAninPlayFinish);
}

} // namespace gamehall
