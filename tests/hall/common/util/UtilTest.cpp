#include "hall/common/util/ToolsUtil.h"
#include "hall/common/util/UIUtil.h"
#include "hall/common/util/clickFilter.h"
#include "support/EngineFixture.h"
#include "support/ScriptedHost.h"

#include <limits>

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using testing::ElementsAre;

TEST(Money, LargeAmountsAreCutNotRounded)
{
    struct Case {
        int64_t coins;
        std::string_view grouped;
        std::string_view brief;
    };
    const Case cases[] = {
        {0, "0", "0"},
        {9'999, "9,999", "9999"},
        {10'000, "10k", "10.0K"},
        {12'045, "12k", "12.0K"},
        {99'999, "99.9k", "99.9K"},
        {999'999, "999.9k", "999K"},
        {1'234'567, "1,234.5k", "1.2M"},
        {10'000'000, "10M", "10.0M"},
        {1'000'000'000, "1,000M", "1.0B"},
        {12'345'678'901, "12.3B", "12.3B"},
        {10'001'500'000'000, "10,001B", "10001B"},
        {-500'000, "-500,000", "-500000"},
    };
    for (const auto& [coins, grouped, brief] : cases) {
        EXPECT_EQ(ToolsUtil::formatMoney(coins), grouped);
        EXPECT_EQ(ToolsUtil::formatMoney2(coins), brief);
    }
    EXPECT_EQ(ToolsUtil::formatMoney(99'999, " ", 100'000), "99 999");
    EXPECT_EQ(ToolsUtil::formatMoney(1'234'567, ""), "1234.5k");
    EXPECT_EQ(ToolsUtil::skipMoney(std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808");
}

TEST(Players, NicknamesAreCutByCharacterAndAvatarsHaveADefault)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"Amelia", "Amelia"}, {"Benjamin", "Benjam..."}, {"一二三四五六", "一二三四五六"}};
    for (auto [nick, shown] : cases)
        EXPECT_EQ(ToolsUtil::formatNick(nick), shown);
    EXPECT_EQ(ToolsUtil::getHeadPath(-3), "hall/userinfo/head/1000100.png");
    EXPECT_EQ(ToolsUtil::getHalfPath(1000400), "hall/userinfo/half/1000400.png");
}

using HallUtil = EngineFixture;

TEST_F(HallUtil, ExitEndsTheDesktopLoopOrAsksTheHost)
{
    ToolsUtil::exitGame();
    EXPECT_EQ(services().takeRequest(), platform::Platform::Request::Exit);

    restart({.kind = kPlatformAndroid});
    const ScriptedHost& host = ScriptedHost::install();
    ToolsUtil::exitGame();
    EXPECT_EQ(host.callsOf("ExitApp").size(), 1u);
}

TEST_F(HallUtil, AToastReplacesTheLastAndLivesItsOwnTime)
{
    UIUtil::showToast({.msg = "one"});
    advance(1000);
    UIUtil::showToast({.msg = "two"});
    advance(3400);
    EXPECT_THAT(texts(), ElementsAre("two"));
    advance(200);
    EXPECT_TRUE(texts().empty());
}

TEST_F(HallUtil, AToastTooLongForTheScreenKeepsItsBeginning)
{
    const Toast* toast = UIUtil::showToast({.msg = "Sorry" + std::string(400, '!')});
    advance(600);
    EXPECT_THAT(texts(), ElementsAre(testing::MatchesRegex(R"(Sorry!+\.\.\.)")));
    EXPECT_THAT(toast->getChildren().back()->getSize().width, testing::DoubleNear(1180, 20));
}

TEST_F(HallUtil, QueuedToastsFollowOneAnotherAndOneThatIsReplacedStartsTheNext)
{
    EXPECT_TRUE(UIUtil::showToast2({.msg = "replaced"}));
    EXPECT_FALSE(UIUtil::showToast2({.msg = "second"}));
    UIUtil::showToast({.msg = "first"});
    UIUtil::showToast2({.msg = "third"});
    advance(1000);
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("first", "second"));
    advance(3500);
    EXPECT_THAT(texts(), ElementsAre("third"));
    advance(3500);
    EXPECT_TRUE(texts().empty());

    // A plain toast that ends lets the queue go on; one that is replaced does not.
    UIUtil::showToast({.msg = "plain"});
    EXPECT_FALSE(UIUtil::showToast2({.msg = "after the plain one"}));
    UIUtil::showToast({.msg = "plain again"});
    advance(1000);
    EXPECT_THAT(texts(), ElementsAre("plain again"));
    advance(3000);
    EXPECT_THAT(texts(), ElementsAre("after the plain one"));
    UIUtil::showToast2({.msg = "still waiting when the run ends"});
}

TEST_F(HallUtil, ARelativePositionIncludesTheAncestorsOwn)
{
    auto* root = create<Node>();
    auto* middle = root->add<Node>();
    auto* view = middle->add<Node>();
    root->setPos(100, 0);
    middle->setPos(5, 5);
    view->setPos(10, 20);
    EXPECT_EQ(UIUtil::getRelativePos(view, root), (Point{115, 25}));
    EXPECT_FALSE(UIUtil::getRelativePos(middle, view));

    UIUtil::setAbsolutePos(*view, {200, 50});
    EXPECT_EQ(view->getPos(), (Point{95, 45}));
    EXPECT_EQ(UIUtil::getAbsolutePos(*view), (Point{200, 50}));
}

TEST_F(HallUtil, FastKeysAreMeasuredAgainstTheLastThatPassed)
{
    const std::pair<int, bool> keys[] = {{0, false}, {50, true}, {40, true}, {30, false}, {100, false}};
    for (auto [wait, filtered] : keys) {
        advance(wait);
        EXPECT_EQ(ClickFilter::getInstance().keydownSpeedControll(), filtered) << wait;
    }
}

} // namespace
} // namespace gamehall
