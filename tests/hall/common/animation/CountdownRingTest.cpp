#include "games/texas/event/TeaxsEvent.h"
#include "games/texas/room/animation/AnimFactory.h"
#include "games/texas/room/animation/ControllerAnim.h"
#include "games/texas/room/animation/WaitingAnim.h"
#include "games/texas/room/data/Table.h"
#include "support/Footprint.h"
#include "support/HallFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using testing::ElementsAre;

struct Ring : HallFixture {
    Ring()
    {
        seat->setSize(200, 200);
        // A ring catches up with the wall clock until the engine knows its frame rate.
        advance(2000);
    }

    /// Runs the ring to its end and lists the colours that it had.
    std::vector<Color> colorsOf(CountdownRing& ring)
    {
        std::vector<Color> colors;
        for (int frame = 0; frame < 2000 && ring.isPlaying(); ++frame, runFrames()) {
            if (colors.empty() || colors.back() != ring.color())
                colors.push_back(ring.color());
        }
        return colors;
    }

    Ref<Node> seat = create<Node>();
    int timeOuts = 0;
};

TEST_F(Ring, RunsFromGreenToRedAndTimesOutOnceWhenTheTurnIsOver)
{
    auto* ring = create<CircleAnim>();
    ring->setTimerOutCallBack2([this] { ++timeOuts; });
    const Node* root = ring->play(seat, 0, 15, 105, 105);
    const int64_t began = services().clock().nowMs();

    EXPECT_THAT(colorsOf(*ring),
        ElementsAre(Color{0, 249, 0}, Color{168, 249, 0}, Color{255, 172, 0}, Color{255, 52, 0}));
    EXPECT_NEAR(services().clock().nowMs() - began, 15'000, 20);
    advance(1000);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_FALSE(root->getVisible());
}

TEST_F(Ring, FillsClockwiseFromTwelveOClock)
{
    create<CircleAnim>()->play(seat, 0, 8, 192, 192);
    advance(2500);
    const platform::Bitmap screen = pixels();
    EXPECT_GT(screen.at(165, 35).g, 200);
    EXPECT_EQ(screen.at(165, 165).g, 0);
    EXPECT_EQ(screen.at(35, 35).g, 0);
    EXPECT_EQ(screen.at(110, 90).g, 0);
}

TEST_F(Ring, LeavesNothingBehindHoweverItEnds)
{
    struct Ending {
        const char* name;
        double time;
        std::function<void(CircleAnim&, Node&)> arrange;
        int timeOuts;
    };
    const auto destroyedByItsCallback = [this](CircleAnim& ring, Node&) {
        ring.setTimerOutCallBack2([this, &ring] {
            ++timeOuts;
            ring.destroy();
        });
    };
    const Ending endings[] = {
        {"destroyed by its callback", 1, destroyedByItsCallback, 1},
        {"no time at all", 0, destroyedByItsCallback, 1},
        {"less than none", -3, destroyedByItsCallback, 1},
        {"released", 1, [](CircleAnim& ring, Node&) { ring.release(); }, 0},
        {"its view goes first", 1, [](CircleAnim&, Node& view) { view.destroy(); }, 0},
    };
    for (const Ending& ending : endings) {
        timeOuts = 0;
        const auto before = footprint();
        const Ref view = create<Node>();
        auto* ring = create<WaitingAnim>();
        ring->setTimerOutCallBack2([this] { ++timeOuts; });
        ring->play(view, 0, ending.time, 105, 105);
        ending.arrange(*ring, *view);
        advance(std::max(ending.time, 0.0) * 1000 + 40);
        destroy(view);
        EXPECT_EQ(timeOuts, ending.timeOuts) << ending.name;
        EXPECT_EQ(footprint(), before) << ending.name;
    }
}

TEST_F(Ring, TheTimeOutMayStartTheNextTurn)
{
    auto* ring = create<CircleAnim>();
    ring->setTimerOutCallBack2([&] { ring->play(seat, 0, 10, 105, 105); });
    ring->play(seat, 0, 1, 105, 105);
    advance(2000);
    EXPECT_TRUE(ring->isPlaying());
    EXPECT_NEAR(ring->angle(), 36, 2);
}

TEST_F(Ring, CatchesUpWithTheWallClockOnlyOnASlowDevice)
{
    const auto angleAfterLateStart = [this](DrawingBase* view) {
        auto* ring = create<CircleAnim>();
        ring->play(view, 7, 13, 105, 105);
        runFrames();
        return ring->angle();
    };
    EXPECT_LT(angleAfterLateStart(seat), 1);
    // No frame rate is known yet.
    restartHall();
    EXPECT_EQ(angleAfterLateStart(create<Node>()), 185);
}

TEST_F(Ring, TheControllersVariantFitsItsBoxAndClosesEarly)
{
    makeGlobal(TeaxsEvent);
    auto* ring = create<ControllerAnim>();
    EXPECT_EQ(ring->play(seat), nullptr);

    auto* box = seat->add<Node>();
    box->setName("bg");
    box->setPos(3, 4);
    box->setSize(90, 90);
    ring->play(seat);
    const Node* root = ring->play(seat);
    EXPECT_EQ(root->getPos(), (Point{3, 4}));
    EXPECT_EQ(root->getSize(), (Size{90, 90}));
    EXPECT_EQ(seat->getChildren().size(), 3U);

    const auto playing = footprint();
    ring->playLight();
    ring->playFront();
    advance(1100);
    EXPECT_EQ(footprint().at("anims"), playing.at("anims"));

    ring->playTimer();
    ring->setTimerOutCallBack([this] { ++timeOuts; });
    const int64_t began = services().clock().nowMs();
    const std::vector<Color> colors = colorsOf(*ring);
    EXPECT_EQ(colors.at(1), (Color{10, 249, 0}));
    EXPECT_EQ(colors.back(), (Color{255, 52, 0}));
    EXPECT_NEAR(services().clock().nowMs() - began, 11'500, 100);
    EXPECT_EQ(timeOuts, 1);
    ring->destroy();
}

TEST_F(Ring, TheControllersVariantClosesEarlierTheLongerTheTurn)
{
    makeGlobal(TeaxsEvent);
    seat->add<Node>()->setName("bg");
    auto* ring = create<ControllerAnim>();
    // Before a first play there is nothing to lead in.
    ring->playLight();
    ring->playFront();
    const struct {
        int turn;
        double sweep;
    } turns[] = {{10, 9'500}, {11, 9'500}, {15, 13'500}, {19, 17'500}, {20, 18'000}, {30, 28'000}};
    for (const auto& [turn, sweep] : turns) {
        // The table gives a player 4 seconds beside those that it is set to.
        Table::getInstance().setChipinTime(turn - 4);
        ring->play(seat);
        const int64_t began = services().clock().nowMs();
        while (ring->isPlaying() && services().clock().nowMs() - began < 40'000)
            advance(50);
        EXPECT_NEAR(services().clock().nowMs() - began, sweep, 100) << turn;
    }
    ring->destroy();
}

TEST_F(Ring, TheFactoryNeedsBothEndsOfAValue)
{
    EXPECT_TRUE(AnimFactory::createAnimInt(kAnimNormal, 0, 0, 100));
    EXPECT_FALSE(AnimFactory::createAnimDouble(kAnimNormal, 0, std::nullopt, 100));
}

} // namespace
} // namespace gamehall
