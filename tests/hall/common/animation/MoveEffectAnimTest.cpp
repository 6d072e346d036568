#include "hall/common/animation/MoveEffectAnim.h"

#include "support/EngineFixture.h"

namespace gamehall {
namespace {

struct FocusFrame : EngineFixture {
    FocusFrame() { frame->setImgSize({100, 50}); }

    Callback<void()> note(char name)
    {
        return [this, name] { ended += name; };
    }

    Ref<MoveEffectAnim> frame = create<MoveEffectAnim>("games/texas/room/player/userSelectBG.png");
    std::string ended;
};

TEST_F(FocusFrame, GlidesTakeTurnsAndEachStartsWhereTheLastEnded)
{
    frame->addAnim({.pos = {100, 0}, .size = Size{200, 50}, .bazier = true, .callback = note('a')});
    frame->addAnim({.pos = {100, 80}, .duration = 10, .callback = note('b')});
    runFrames(10);
    EXPECT_EQ(frame->getPos(), (Point{50, 0}));
    EXPECT_EQ(frame->getImgSize(), (Size{150, 50}));
    runFrames(15);
    EXPECT_EQ(frame->getPos(), (Point{100, 40}));
    EXPECT_EQ(ended, "a");
    runFrames(5);
    EXPECT_EQ(ended, "ab");
}

TEST_F(FocusFrame, ACurveSwingsLowAndKeepsTheSize)
{
    frame->setPos(100, 400);
    frame->addAnim({.pos = {300, 200}, .size = Size{10, 10}, .bazier = true, .callback = note('a')});
    runFrames(20);
    EXPECT_GT(frame->getPos().y, 500);
    runFrames(35);
    EXPECT_EQ(frame->getPos(), (Point{300, 200}));
    EXPECT_EQ(frame->getImgSize(), (Size{100, 50}));
    EXPECT_EQ(ended, "a");
}

TEST_F(FocusFrame, ABounceReturnsAndASecondOneBehindItIsDropped)
{
    for (const char name : {'a', 'b'})
        frame->addAnim({.pos = {30, 0}, .duration = 10, .reMove = true, .callback = note(name)});
    runFrames(10);
    EXPECT_EQ(frame->getPos().x, 30);
    runFrames(40);
    EXPECT_EQ(frame->getPos().x, 0);
    EXPECT_EQ(ended, "a");
}

TEST_F(FocusFrame, ACallbackMayDestroyTheFrame)
{
    frame->addAnim({.duration = 1, .callback = [this] { frame->destroy(); }});
    frame->addAnim({.duration = 1, .callback = note('b')});
    runFrames(5);
    EXPECT_EQ(ended, "");
}

} // namespace
} // namespace gamehall
