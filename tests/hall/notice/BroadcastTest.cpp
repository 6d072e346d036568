#include "hall/common/util/UIUtil.h"
#include "support/Footprint.h"
#include "support/HallFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using testing::ElementsAre;
using Banner = HallFixture;

TEST_F(Banner, ShowsMessagesInTurnWithTheTimeOfTheFirst)
{
    const auto before = footprint();
    UIUtil::showBroadcast({.msg = "first", .displayTime = 1000});
    UIUtil::showBroadcast({.msg = R"({"str": "[type=text color=ffff00]rich[/type]", "isSingleLine": true})"});
    UIUtil::showBroadcast({.msg = "[1]", .displayTime = 9000});
    advance(500);
    for (const char* text : {"first", "rich", "[1]"}) {
        EXPECT_THAT(texts(), ElementsAre(text));
        advance(1000);
    }
    EXPECT_EQ(footprint(), before);
}

TEST_F(Banner, ScrollsALongMessageOnceAndThenAsOftenAsItsLimitSays)
{
    const std::string text(120, 'w');
    UIUtil::showBroadcast(BroadcastData::fromJson({{"msg", text}, {"loopNum", "1"}, {"displayTime", 10}}));
    UIUtil::showBroadcast({.msg = "next"});
    advance(99'000);
    EXPECT_THAT(texts(), ElementsAre(text));
    while (!shows("next") && services().clock().nowMs() < 101'000)
        runFrames();
    EXPECT_NEAR(services().clock().nowMs(), 100'000, 40);
}

TEST_F(Banner, ARecordWithoutAMessageShowsNothingAndAStopForgetsTheQueue)
{
    const auto before = footprint();
    for (const char* record : {"null", "7", "{}", R"({"msg": ""})", R"({"msg": true})", R"({"msg": {}})"}) {
        UIUtil::showBroadcast(BroadcastData::fromJson(Json::parse(record)));
        EXPECT_EQ(footprint(), before) << record;
    }
    UIUtil::showBroadcast({.msg = "one"});
    UIUtil::showBroadcast({.msg = "two"});
    Broadcast::stopBroadcast();
    UIUtil::showBroadcast({.msg = "three", .displayTime = 100});
    EXPECT_THAT(texts(), ElementsAre("three"));
    advance(150);
    EXPECT_EQ(footprint(), before);
}

} // namespace
} // namespace gamehall
