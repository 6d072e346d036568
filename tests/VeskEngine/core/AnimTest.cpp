#include "VeskEngine/core/Anim.h"

#include "VeskEngine/core/Rendering.h"
#include "VeskEngine/core/Res.h"
#include "VeskEngine/core/Timer.h"
#include "platform/render/Renderer.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Anims = EngineFixture;

TEST_F(Anims, ValuesHoldTheirStartDuringTheDelayAndThenFollowTheirMode)
{
    const AnimDouble once(kAnimNormal, 10, 20, 100, 50);
    const AnimDouble repeat(kAnimRepeat, 0, 100, 100, -1);
    const AnimDouble loop(kAnimLoop, 0, 100, 100);
    const AnimInt falling(kAnimNormal, 3, 0, 150);
    const ResDoubleArray table({5, 6, 7});
    const AnimIndex index(kAnimNormal, 0, 9, 450, table);

    const std::array<double, 5> every60ms[] = {{11, 60, 60, 2, 6}, {17, 20, 80, 1, 7}, {20, 80, 20, 0, 7}};
    EXPECT_EQ(once.getCurValue(), 10);
    for (const auto& expected : every60ms) {
        renderer().advance(60);
        const std::array values{once.getCurValue(), repeat.getCurValue(), loop.getCurValue(),
            falling.getCurValue(), index.getCurValue()};
        EXPECT_THAT(values, testing::Pointwise(testing::DoubleNear(1e-9), expected));
    }
    EXPECT_EQ(AnimIndex(kAnimNormal, 0, -1, 10, ResDoubleArray()).getCurValue(42), 42);
}

TEST_F(Anims, EventsComeOnceAFrameInTheOrderInWhichTheyFellDue)
{
    std::vector<std::string> events;
    const auto note = [&](const char* name) {
        return [&events, name](int count) { events.push_back(name + std::to_string(count)); };
    };
    AnimInt late(kAnimNormal, 0, 1, 10, 5);
    AnimInt often(kAnimLoop, 0, 1, 4);
    late.setEvent(note("late"));
    often.setEvent(note("often"));
    renderer().advance(16);
    renderer().advance(16);
    often.pause();
    renderer().advance(16);
    often.resume();
    renderer().advance(3);
    EXPECT_THAT(events, ElementsAre("often4", "late1", "often8"));
    renderer().advance(1);
    EXPECT_EQ(events.back(), "often9");
}

TEST_F(Anims, AfterALongFrameTheCountHoldsEveryPeriodThatHasRun)
{
    std::vector<std::string> events;
    const auto note = [&](const char* name) {
        return [&events, name](int count) { events.push_back(name + std::to_string(count)); };
    };
    Timer repeat;
    Timer once;
    Timer everyFrame;
    AnimInt loop(kAnimLoop, 0, 1, 100);
    repeat.repeat(100, note("repeat"));
    once.once(100, note("once"));
    everyFrame.everyFrame(note("frame"));
    loop.setEvent(note("loop"));

    slowFrame(350);
    EXPECT_THAT(events, UnorderedElementsAre("frame1", "repeat3", "once1", "loop3"));
    events.clear();
    advance(50);
    EXPECT_THAT(events, UnorderedElementsAre("frame2", "frame3", "frame4", "repeat4", "loop4"));
}

TEST_F(Anims, ARepeatingTimerDoesNotDrift)
{
    int ticks = 0;
    Timer timer;
    timer.repeat(100, [&](int count) { ticks = count; });
    for (int frame = 0; frame < 6000; ++frame)
        renderer().advance(1000.0 / 60);
    EXPECT_EQ(ticks, 1000);
}

TEST_F(Anims, ATimerMayBeRestartedOrDeletedByAnyCallback)
{
    std::vector<std::string> events;
    auto timer = std::make_unique<Timer>();
    Timer victim;
    timer->once(0, [&, name = std::string(40, 'x')] {
        EXPECT_FALSE(timer->isRunning());
        victim.stop();
        timer->everyFrame([&] {
            timer.reset();
            events.emplace_back("second");
        });
        events.push_back(name.substr(0, 1));
    });
    victim.once(1, [&] { events.emplace_back("victim"); });
    runFrames();
    EXPECT_THAT(events, ElementsAre("x"));
    runFrames(5);
    EXPECT_THAT(events, ElementsAre("x", "second"));
    EXPECT_EQ(renderer().stats().anims, 0);
}

} // namespace
} // namespace gamehall
