#include "Rivulon/scheduler.h"

#include "VeskEngine/ui/Node.h"
#include "support/FrameworkFixture.h"

namespace gamehall {
namespace {

using SchedulerTest = FrameworkFixture;

TEST_F(SchedulerTest, ADelayedCallComesOnceUnlessItIsCancelled)
{
    int calls = 0;
    const TimerHandle kept = scheduler().performWithDelayGlobal([&] { ++calls; }, 500);
    const TimerHandle cancelled = scheduler().performWithDelayGlobal([&] { calls += 100; }, 500);
    advance(499);
    scheduler().unscheduleGlobal(cancelled);
    scheduler().unscheduleGlobal(cancelled);
    scheduler().unscheduleGlobal({});
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(kept);

    advance(1100);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(kept);
    EXPECT_EQ(scheduler().timerCount(), 0u);
}

TEST_F(SchedulerTest, ARepeatingTimerRunsUntilItCancelsItself)
{
    int calls = 0;
    TimerHandle timer;
    timer = scheduler().scheduleGlobal(
        [&] {
            if (++calls == 3)
                scheduler().unscheduleGlobal(timer);
        },
        100);
    advance(250);
    EXPECT_EQ(calls, 2);
    advance(500);
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, TheTimerOfAHandlerEndsWithItsObject)
{
    int frames = 0;
    const Ref<Node> node = create<Node>();
    const auto count = handler(node, [&] { ++frames; });
    scheduler().scheduleUpdateGlobal(count);
    runFrames(5);
    EXPECT_EQ(frames, 5);

    node->destroy();
    EXPECT_FALSE(scheduler().scheduleUpdateGlobal(count));
    EXPECT_EQ(scheduler().timerCount(), 0u);
}

} // namespace
} // namespace gamehall
