#include "hall/common/animation/DropGoldAnim.h"

#include "VeskEngine/core/System.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/particle/ParticleSystem.h"
#include "platform/Platform.h"

#include <vector>

namespace gamehall::DropGoldAnim {
namespace {

/// Just below the first dialog.
constexpr int kLevel = 1000;
/// Each of the two batches has from so many coins to twice as many.
constexpr double kLeastBatch = 50;
constexpr int kCoinFrames = 7;
constexpr double kTurnPerFrame = 4;
/// Two showers in quick succession overlap; a flood of claims from the server pours no more, since every
/// further shower's coins would slow each frame.
constexpr size_t kMostAtOnce = 2;

constinit Global<std::vector<Ref<ParticleNode>>> s_falling;

} // namespace

void play(DrawingBase* nodeRef)
{
    std::vector<Ref<ParticleNode>>& falling = makeGlobal(s_falling);
    std::erase_if(falling, [](const Ref<ParticleNode>& shower) { return !shower; });
    if (falling.size() == kMostAtOnce)
        return;
    ParticleNode* shower = ParticleSystem::getInstance().create(
        {.frames = findSpriteSheet("hall/common/animation/drop_gold_pin"),
            .particle = &ParticleMoney,
            .parType = kParticleTypeBlast,
            .maxNum = kLeastBatch * (1 + platform::current().random().unit()),
            .moredata = {.h = System::getScreenHeight() * 2.0 / 3,
                .w = static_cast<double>(System::getScreenWidth()),
                .rotation = kTurnPerFrame,
                .maxIndex = kCoinFrames,
                .scale = 1}});
    if (!shower)
        return;
    falling.emplace_back(shower);
    shower->setOnFinish(handler(shower, &ParticleNode::removeSelf));
    shower->resume();
    if (nodeRef) {
        nodeRef->addChild(shower);
    } else {
        shower->setLevel(kLevel);
        shower->addToRoot();
    }
    g_AudioManager->playEffect(AudioConfig::Hall::Anim_add_Gold);
}

} // namespace gamehall::DropGoldAnim
