#include "VeskEngine/ui/Scroller.h"

#include "VeskEngine/ui/ScrollBar.h"
#include "VeskEngine/ui/WidgetFixture.h"

namespace gamehall {
namespace {

struct Scrolling : WidgetFixture {
    void start(double frameLength, double viewLength, double unitLength = 1)
    {
        scroller = create<Scroller>(kVertical, frameLength, viewLength, unitLength);
        scroller->setScrollCallback([this](const ScrollReport& report) { reports.push_back(report); });
    }
    void finger(FingerAction action, double y) { scroller->onEventTouch({.action = action, .y = y}); }
    /// A drag in one move that takes so long.
    void swipe(double distance, double milliseconds)
    {
        finger(kFingerDown, 0);
        advance(milliseconds);
        finger(kFingerMove, distance);
        finger(kFingerUp, distance);
        reports.clear();
    }

    Ref<Scroller> scroller;
    std::vector<ScrollReport> reports;
};

TEST_F(Scrolling, AFlingSlowsEvenlyAndOvershootsBeforeItsLastFrame)
{
    start(100, 1000);
    swipe(-50, 50);
    runFrames(30);
    ASSERT_EQ(reports.size(), 20u);
    for (int frame = 0; frame < 19; ++frame) {
        EXPECT_EQ(reports[frame].status, kScrollerStatusMoving);
        EXPECT_NEAR(reports[frame].change, -10 + frame * 0.5, 1e-9);
    }
    EXPECT_EQ(reports.back(), (ScrollReport{kScrollerStatusStop, 4.5, -150}));
}

TEST_F(Scrolling, ASlowOrInstantDragDoesNotFling)
{
    for (const auto& [distance, milliseconds] : {std::pair(-50, 0), std::pair(-8, 10)}) {
        start(100, 1000);
        swipe(distance, milliseconds);
        runFrames(30);
        EXPECT_EQ(scroller->getOffset(), distance);
    }
}

TEST_F(Scrolling, ContentDraggedBeyondAnEndRebounds)
{
    start(1000, 4000);
    swipe(100, 0);
    runFrames(30);
    ASSERT_EQ(reports.size(), 16u);
    EXPECT_EQ(reports.front(), (ScrollReport{kScrollerStatusMoving, -10, 90, true}));
    EXPECT_EQ(reports.back(), (ScrollReport{kScrollerStatusStop, -2.5, 0, true}));

    swipe(900, 0);
    EXPECT_EQ(scroller->getOffset(), 300);
    scroller->setReboundFrames(0);
    swipe(900, 0);
    EXPECT_EQ(scroller->getOffset(), 0);
}

TEST_F(Scrolling, ARestingOffsetSnapsToAUnitEdge)
{
    const struct {
        double from;
        double to;
        double rest;
    } cases[] = {{0, -130, -100}, {0, -140, -200}, {-300, -140, -100}, {-300, -180, -200}};
    for (const auto& [from, to, rest] : cases) {
        start(100, 1000, 100);
        scroller->setOffset(from);
        swipe(to - from, 0);
        runFrames(30);
        EXPECT_EQ(scroller->getOffset(), rest) << from << " to " << to;
    }
}

TEST_F(Scrolling, AScrollerMayBeDestroyedFromItsOwnReport)
{
    start(100, 1000);
    swipe(-50, 50);
    scroller->setScrollCallback([this] { scroller->destroy(); });
    runFrames(5);
    EXPECT_EQ(services().renderer().stats().anims, 0);
}

TEST_F(Scrolling, TheBarShrinksBeyondTheEnds)
{
    const struct {
        double offset;
        double position;
        double length;
    } cases[] = {{0, 0, 25}, {-300, 75, 25}, {20, 0, 20}, {-330, 82.5, 17.5}, {-390, 92, 8}, {90, 0, 8}};
    auto* bar = create<ScrollBar>(kVertical, 100, 400);
    for (const auto& [offset, position, length] : cases) {
        bar->setScrollPos(offset);
        EXPECT_DOUBLE_EQ(bar->getPos().y, position) << offset;
        EXPECT_DOUBLE_EQ(bar->getSize().height, length) << offset;
    }
}

} // namespace
} // namespace gamehall
