#include "Rivulon/actions/Actions.h"

#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "platform/render/Renderer.h"
#include "support/FrameworkFixture.h"

namespace gamehall {
namespace {

class ActionsTest : public FrameworkFixture {
protected:
    ActionsTest() { node->setPos(10, 20); }

    /// Where the node is drawn, with its properties applied.
    Rect drawn() { return services().renderer().visibleTexts().at(0).bounds; }
    int runningAnims() { return services().renderer().stats().anims; }

    Text* node = create<Text>("text");
};

TEST_F(ActionsTest, AMoveWritesItsEndPositionBeforeItCompletes)
{
    std::optional<Point> atCompletion;
    node->runAction(
        MoveBy::create({.x = 100, .time = 200, .onComplete = [&] { atCompletion = node->getPos(); }}));
    advance(100);
    EXPECT_EQ(node->getPos(), (Point{10, 20}));
    EXPECT_NEAR(drawn().x, 60, 0.5);
    advance(100);
    EXPECT_EQ(atCompletion, (Point{110, 20}));
    EXPECT_NEAR(drawn().x, 110, 0.5);

    node->runAction(MoveTo::create({.y = 50, .time = 200}));
    advance(200);
    EXPECT_EQ(node->getPos(), (Point{110, 50}));
    EXPECT_EQ(runningAnims(), 0);
}

TEST_F(ActionsTest, AKnownEaseBendsTheWayAndAnUnknownOneIsLinear)
{
    const auto halfWay = [this](std::string ease) {
        node->runAction(MoveBy::create({.x = 100, .time = 320, .easeType = std::move(ease)}));
        advance(160);
        const double offset = drawn().x - 10;
        node->stopAllAction();
        return offset;
    };
    EXPECT_GT(halfWay("BackOut"), 100);
    EXPECT_NEAR(halfWay("NoSuchEase"), 50, 0.5);
}

TEST_F(ActionsTest, AnActionThatStaysHoldsItsEndValueUntilItIsStopped)
{
    const double width = drawn().width;
    const ActionPtr grow = node->runAction(ScaleTo::create({.scaleX = 2}));
    EXPECT_NEAR(drawn().width, 2 * width, 0.5);
    const ActionPtr hide = node->runAction(FadeOut::create({.autoRemove = true}));
    advance(100);
    EXPECT_FALSE(shows("text"));

    node->stopAction(hide);
    node->stopAction(grow);
    node->stopAction(nullptr);
    EXPECT_NEAR(drawn().width, width, 0.5);

    node->runAction(FadeTo::create({.dstAlpha = 0.4, .time = 50, .autoRemove = true}));
    advance(50);
    EXPECT_EQ(node->getTransparency(), 0.4);
}

TEST_F(ActionsTest, ARepeatingActionReportsEveryCycleAndMayEndItsNode)
{
    std::vector<int> cycles;
    node->runAction(
        RotateTo::create({.rotate = 360, .time = 100, .animType = kAnimRepeat, .onComplete = [&](int count) {
                              cycles.push_back(count);
                              if (count == 3)
                                  node->removeSelf();
                          }}));
    node->runAction(MoveBy::create({.time = 400, .onComplete = [] { ADD_FAILURE(); }}));
    node->runAction(
        Bezier::create({.plist = {{}, {}}, .len = 1, .delay = 400, .onComplete = [] { ADD_FAILURE(); }}));
    advance(600);
    EXPECT_EQ(cycles, (std::vector{1, 2, 3}));
    EXPECT_EQ(runningAnims(), 0);
}

TEST_F(ActionsTest, ABezierSetsOnePointAFrameAndCompletesOnTheNext)
{
    const struct {
        Bezier::Options options;
        std::vector<double> xs;
    } cases[] = {
        {{.plist = {{0, 0}, {40, 0}}, .len = 4}, {10, 20, 30, 40}},
        {{.plist = {{0, 0}, {16, 0}, {160, 0}, {1600, 0}, {0, 0}}, .len = 2}, {4 + 60 + 400, 0}},
        {{.plist = {{0, 0}, {30, 0}}, .len = 3, .animType = kAnimRepeat, .repeatCount = 2},
            {10, 20, 10, 20, 10, 20, 30}},
    };
    for (auto [options, xs] : cases) {
        bool completed = false;
        options.onComplete = [&completed] { completed = true; };
        node->runAction(Bezier::create(options));
        for (const double x : xs) {
            runFrames();
            EXPECT_NEAR(node->getPos().x, x, 1e-9);
        }
        EXPECT_FALSE(completed);
        runFrames();
        EXPECT_TRUE(completed);
    }
}

TEST_F(ActionsTest, FramesFollowTheOwnPictureAndTheLastOneStays)
{
    Image* image = create<Image>("ui/black.png");
    const std::vector<ImageSource> frames(2, "ui/black.png");
    std::vector<int> shown;
    const auto watch = [&](int steps) {
        shown.clear();
        for (; steps > 0; --steps, advance(50))
            shown.push_back(image->getImageIndex());
        return shown;
    };

    size_t completedAt = 0;
    image->playAnimation({.frames = frames, .onComplete = [] { ADD_FAILURE(); }});
    image->playAnimation({.frames = frames, .time = 100, .repeatCount = 2, .delay = 50, .onComplete = [&] {
                              completedAt = shown.size();
                          }});
    EXPECT_EQ(watch(8), (std::vector{0, 0, 1, 2, 1, 2, 2, 2}));
    EXPECT_EQ(completedAt, 6u);

    image->playAnimation({.frames = frames, .time = 100, .repeatCount = 0});
    EXPECT_EQ(watch(7), (std::vector{0, 1, 2, 1, 2, 1, 2}));
    image->playAnimation({.frames = frames, .time = 100, .onComplete = handler(image, &Image::removeSelf)});
    advance(200);
    EXPECT_EQ(runningAnims(), 0);
}

/// The frames are loaded when the run starts, so that their pictures are ready by their turn, and held until
/// then: let go, they would count as unused pictures that the store may drop before they are shown.
TEST_F(ActionsTest, FramesLoadedAheadAreHeldUntilShownOrStopped)
{
    Image* image = create<Image>("ui/black.png");
    const std::vector<ImageSource> frames(3, "ui/black.png");
    const auto resources = [this] { return services().renderer().stats().resources; };
    const int before = resources();
    image->playAnimation({.frames = frames, .time = 300});
    EXPECT_EQ(resources(), before + 3);
    advance(100);
    EXPECT_EQ(image->getImageIndex(), 1);
    EXPECT_EQ(resources(), before + 3) << "one shown and kept, two ahead";
    image->stopAnimation();
    EXPECT_EQ(resources(), before + 1) << "only the frame shown stays";
    image->playAnimation({.frames = frames, .time = 300});
    EXPECT_EQ(resources(), before + 3) << "the frame shown before is not loaded again";
}

/// A streamed run, such as a winner's effect of large frames, shows the same frames at the same times, but
/// holds only the frame shown and the next two: each is let go once the next one is shown, and the last one
/// stays.
TEST_F(ActionsTest, AStreamedRunHoldsOnlyTheFrameShownAndTheNextTwo)
{
    Image* image = create<Image>("ui/black.png");
    constexpr int kFrames = 6;
    const std::vector<ImageSource> frames(kFrames, "ui/black.png");
    const auto resources = [this] { return services().renderer().stats().resources; };
    const int before = resources();
    bool completed = false;
    image->playAnimation(
        {.frames = frames, .time = 600, .onComplete = [&] { completed = true; }, .streamed = true});
    EXPECT_EQ(resources(), before + 2) << "two frames ahead";
    for (int frame = 1; frame <= kFrames; ++frame) {
        advance(100);
        EXPECT_EQ(image->getImageIndex(), frame);
        EXPECT_EQ(resources(), before + 1 + std::min(2, kFrames - frame)) << "at frame " << frame;
    }
    EXPECT_FALSE(completed);
    advance(100);
    EXPECT_TRUE(completed);
    EXPECT_EQ(image->getImageIndex(), kFrames);
    EXPECT_EQ(resources(), before + 1) << "the last frame stays";
}

} // namespace
} // namespace gamehall
