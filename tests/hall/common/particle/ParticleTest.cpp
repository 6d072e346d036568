#include "hall/common/animation/DropGoldAnim.h"
#include "hall/common/particle/ParticleSystem.h"
#include "support/Footprint.h"
#include "support/HallFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

struct Particles : HallFixture {
    ParticleNode* emit(const ParticleKind& kind, ParticleType type, double maxNum)
    {
        return system.create({.file = "hall/common/mask/circle.png",
            .particle = &kind,
            .color = true,
            .parType = type,
            .maxNum = maxNum,
            .moredata = area});
    }
    static int64_t alive(const ParticleNode& emitter)
    {
        return std::ranges::count(emitter.particles(), true, &ParticleBase::m_active);
    }

    ParticleSystem& system = ParticleSystem::getInstance();
    const ParticleParams area{.h = 480, .w = 1280, .rotation = 4, .maxIndex = 7};
};

TEST_F(Particles, ABlastEmitsTwoBatchesAndAStreamTopsItselfUp)
{
    EXPECT_EQ(system.create({.particle = &ParticleSnow}), nullptr);
    auto* blast = emit(ParticleSnow, kParticleTypeBlast, 73.6);
    auto* stream = emit(ParticleTail, kParticleTypeForever, 9);
    runFrames(4);
    EXPECT_EQ(alive(*blast), 73);
    EXPECT_EQ(alive(*stream), 0);

    blast->resume();
    stream->resume();
    runFrames(6);
    EXPECT_EQ(alive(*blast), 146);
    EXPECT_EQ(alive(*stream), 6);
    runFrames(200);
    EXPECT_GE(alive(*stream), 7);
    EXPECT_EQ(stream->particles().size(), 10U);

    system.stopAll();
    system.pauseAll();
    runFrames(100);
    EXPECT_GE(alive(*stream), 7);
    system.resumeAll();
    runFrames(100);
    EXPECT_EQ(alive(*stream), 0);

    const Ref survivor = stream;
    ParticleSystem::releaseInstance();
    EXPECT_FALSE(survivor);
}

TEST_F(Particles, EveryKindGoesItsWayAndDiesInTime)
{
    enum Way { Up = -1, Any = 0, Down = 1 };
    const struct {
        const ParticleKind& kind;
        int least;
        int most;
        Way way;
    } cases[] = {{ParticleBubble, 54, 161, Up}, {ParticleChip, 40, 60, Down}, {ParticleFireWork, 27, 81, Any},
        {ParticleFlower, 27, 81, Any}, {ParticleLeaf, 134, 161, Down}, {ParticleMoney, 40, 125, Down},
        {ParticleRadialLine, 25, 25, Any}, {ParticleRain, 86, 121, Down}, {ParticleRedPacket, 164, 301, Down},
        {ParticleShining, 54, 161, Up}, {ParticleSnow, 328, 601, Down}, {ParticleTail, 27, 81, Down}};
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        for (int slot = 0; slot < 30; ++slot) {
            const ParticleSetting setting{area, {}, 30, {32, 32}, slot};
            ParticleBase particle;
            row.kind.init(particle, setting);
            const double startY = particle.m_position.y;
            int updates = 0;
            for (; particle.m_active && updates <= row.most; ++updates) {
                row.kind.update(particle, setting);
                ASSERT_TRUE(particle.m_index >= 1 && particle.m_index < 8);
            }
            EXPECT_TRUE(updates >= row.least && updates <= row.most) << updates;
            EXPECT_GE((particle.m_position.y - startY) * static_cast<int>(row.way), 0);
            EXPECT_EQ(particle.m_scale, 0);
        }
    }
}

TEST_F(Particles, TheCoinShowerIsSeenAndHeardAndClearsUpAfterItself)
{
    const auto before = footprint();
    DropGoldAnim::play();
    runFrames(20);
    const platform::Bitmap screen = pixels();
    const auto gold = [](platform::Pixel pixel) { return pixel.r > 150 && pixel.b < pixel.r; };
    EXPECT_GT(std::ranges::count_if(screen.pixels, gold), 10'000);
    EXPECT_THAT(soundsPlayed, testing::Contains(testing::HasSubstr("Anim_add_Gold")));
    advance(3000);
    EXPECT_EQ(footprint(), before);
}

TEST_F(Particles, AShowerInAViewPoursTwoBatchesOfWholeCoins)
{
    auto* view = create<Node>();
    DropGoldAnim::play(view);
    runFrames(2);
    ASSERT_EQ(view->getChildren().size(), 1U);
    const auto& coins = dynamic_cast<ParticleNode&>(*view->getChildren()[0]).particles();
    EXPECT_TRUE(coins.size() >= 100 && coins.size() <= 198) << coins.size();
    for (const ParticleBase& coin : coins) {
        EXPECT_EQ(coin.m_scale, 1);
        EXPECT_TRUE(coin.m_index >= 1 && coin.m_index < 8) << coin.m_index;
    }
    view->destroy();
}

} // namespace
} // namespace gamehall
