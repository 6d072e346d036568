#include "VeskEngine/swfTween/SwfPlayer.h"

#include "platform/render/Renderer.h"
#include "support/DrawingFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using testing::ElementsAre;

struct Timelines : DrawingFixture {
    /// Ten frames a second. Characters 1 and 2 are red and green, 4 square; 3 is the left half of such a
    /// square.
    SwfPlayer* player(std::string_view frames)
    {
        const std::string atlas = paint(std::vector<std::string>(4, "rrrrggggww.."));
        Json record{{"fps", 10}, {"imageName", "s"}, {"frames", Json::parse(frames)}};
        record["fnum"] = std::to_string(record["frames"].size());
        Json& first = record["frames"][0];
        for (int index = 1; index <= 3; ++index) {
            record["imagePinMapName"][fmt::format("s_{}.png", index)] = {
                {"file", atlas}, {"x", 4 * index - 4}, {"y", 0}, {"width", 4}, {"height", 4}};
            first.insert(first.begin(), Json{1, index, index, 4, 4});
        }
        auto* made = create<SwfPlayer>(SwfInfo::fromJson(record).value());
        made->setCompleteEvent([this] { events.emplace_back("complete"); });
        return made;
    }

    auto handles()
    {
        const platform::RenderStats stats = services().renderer().stats();
        return std::tuple(stats.drawings, stats.resources, stats.anims);
    }

    std::vector<std::string> events;
};

TEST_F(Timelines, ObjectsArePlacedMovedAndRecolouredInLayoutUnits)
{
    restart({.screenWidth = 1920, .screenHeight = 1080});
    SwfPlayer* swf = player(R"([
        [[2, 2, 1, [20, 0, 0, 20, 100, 0], 0, 0, 0], [2, 1, 2, [50, 0, 0, 50, 0, 0], 0, 0, 0]],
        [[2, 2, 0, [0, 20, -20, 0, 400, 0], [1, 1, 1, 0.5313, 0, 0, 51, 0], 0, 0]]])");
    swf->play({.delay = 50});
    advance(140);
    EXPECT_TRUE(showsColors({{{60, 60}, kBlack}}));
    advance(20);
    EXPECT_TRUE(showsColors({{{60, 60}, kGreen}, {{210, 60}, kRed}}));
    advance(100);
    EXPECT_TRUE(showsColors({{{210, 60}, kGreen}, {{540, 60}, {135, 0, 51}}, {{610, 60}, kBlack}}));
    EXPECT_EQ(swf->getChildByName("n_2")->getTransparency(), 0.5313);
}

TEST_F(Timelines, AMaskCoversItsDepthsOnceItHasAMatrix)
{
    SwfPlayer* swf = player(R"([
        [[2, 2, 3, 0, 0, 4, 0], [2, 3, 1, [50, 0, 0, 20, 0, 100], 0, 0, 0], [2, 4, 9, [1, 0, 0, 1, 0, 200], 0, 0, "slot"],
         [2, 5, 2, [50, 0, 0, 20, 0, 300], 0, 0, 0]],
        [[2, 2, 0, [50, 0, 0, 100, 0, 0], 0, 0, 0]],
        [[2, 2, 0, [50, 0, 0, 100, 110, 0], 0, 0, 0]],
        [[3, 2]]])");
    swf->setNodeCallback("slot", [&](const std::string&, SwfNode* node) {
        node->addChild(image({"b"}, {0, 0, 200, 80}));
    });
    const auto shows = [&](bool left, bool right) {
        advance(100);
        return showsColors({{{50, 140}, left ? kRed : kBlack}, {{160, 140}, right ? kRed : kBlack},
            {{50, 240}, left ? kBlue : kBlack}, {{160, 240}, right ? kBlue : kBlack}, {{50, 340}, kGreen},
            {{160, 340}, kGreen}, {{0, 1}, kBlack}});
    };
    swf->play();
    EXPECT_TRUE(shows(true, true));
    EXPECT_TRUE(shows(true, false));
    EXPECT_TRUE(shows(false, true));
    EXPECT_TRUE(shows(true, true));
}

TEST_F(Timelines, AReusedSpriteShowsItsOwnCharacter)
{
    SwfPlayer* swf = player(R"([[[2, 1, 1, [20, 0, 0, 20, 0, 0], 0, 0, 0]], [[2, 1, 2, 0, 0, 0, 0]], [[3, 1]],
        [[2, 1, 1, 0, 0, 0, 0]]])");
    swf->play();
    advance(200);
    const DrawingBase* sprite = swf->getChildByName("n_1");
    for (const Color shown : {kGreen, kBlack}) {
        EXPECT_TRUE(showsColors({{{40, 40}, shown}}));
        advance(100);
    }
    EXPECT_TRUE(showsColors({{{40, 40}, kRed}}));
    EXPECT_EQ(swf->getChildByName("n_1"), sprite);
}

TEST_F(Timelines, PassesRepeatAndTheLastFrameStaysOnlyWhenKept)
{
    for (const bool keep : {false, true}) {
        // The mask that the last frame leaves must not swallow the next pass's object at its depth.
        SwfPlayer* swf =
            player(R"([[[2, 1, 1, 0, 0, 0, 0]], [[2, 5, 2, 0, 0, 0, 0]], [[3, 1], [2, 1, 3, 0, 0, 2, 0]]])");
        events.clear();
        swf->setFrameEvent(
            2, [&](int frame) { events.push_back(fmt::format("{}: {}", frame, swf->getChildren().size())); });
        swf->play({.frame = 2, .isKeep = keep, .repeatCount = 2});
        advance(590);
        EXPECT_THAT(events, ElementsAre("2: 2", "2: 2", "2: 2"));
        advance(500);
        EXPECT_THAT(events, ElementsAre("2: 2", "2: 2", "2: 2", "complete"));
        EXPECT_EQ(swf->getChildren().size(), keep ? 1U : 0U);
        EXPECT_THAT([&] { swf->gotoAndStop(4); },
            testing::ThrowsMessage<std::out_of_range>(testing::EndsWith("total frame:3")));
    }
}

TEST_F(Timelines, StoppingOrDestroyingEvenFromACallbackLeavesNothing)
{
    const auto before = handles();
    for (const bool stops : {true, false}) {
        const Ref<SwfPlayer> swf = player(R"([
            [[2, 1, 3, [1, 0, 0, 1, 0, 0], 0, 9, 0], [2, 2, 1, 0, 0, 0, 0], [2, 3, 2, 0, 0, 0, 0], [2, 4, 7, 0, 0, 0, "a"]],
            [[3, 3], [3, 4], [2, 4, 7, 0, 0, 0, "a"]],
            [[2, 5, 8, 0, 0, 0, "end"], [2, 6, 1, 0, 0, 0, 0]]])");
        swf->setNodeCallback("end", [&] { stops ? swf->stop() : swf->destroy(); });
        swf->play({.repeatCount = 0});
        advance(400);
        EXPECT_TRUE(!swf || swf->getChildren().empty());
        destroy(swf);
        EXPECT_EQ(handles(), before);
    }
    EXPECT_THAT(events, ElementsAre("complete"));
}

TEST_F(Timelines, TheCompletionCallbackMayPlayAgainOrStop)
{
    SwfPlayer* swf = player("[[[2, 1, 1, 0, 0, 0, 0]]]");
    int completions = 0;
    swf->setCompleteEvent([&] { ++completions == 1 ? swf->play() : swf->stop(); });
    swf->play();
    advance(1000);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(swf->getChildren().empty());
}

TEST_F(Timelines, MalformedOperationsArePassedOver)
{
    SwfPlayer* swf =
        player(R"([[[2, 1, 0, [1, 0, 0, 1, 0, 0]], [2, 2, 77], [2, 3, 0, 0, 0, 2000000000], [3, 9], [], 5,
        [2, 4, 1, [1, 2], "red"]], null])");
    swf->play({.isKeep = true});
    advance(400);
    EXPECT_THAT(events, ElementsAre("complete"));
    EXPECT_EQ(swf->getChildren().size(), 1U);
    EXPECT_FALSE(SwfInfo::fromJson({{"fps", 0}, {"frames", Json::array()}}));
    EXPECT_FALSE(SwfInfo::load("../settings"));
}

TEST_F(Timelines, TheMascotsTimelinesPlayFromTheAssets)
{
    const std::string folder = "hall/common/dialog/runningTuk/";
    for (const auto& [name, frames] : {std::pair("runningTuk_quick", 15), std::pair("runningTuk_slow", 12)}) {
        auto* swf = create<SwfPlayer>(SwfInfo::load(folder + name).value());
        swf->play();
        advance(frames * 1000.0 / 24 + 1);
        EXPECT_FALSE(swf->getChildren().empty()) << name;
        advance(1000.0 / 24);
        EXPECT_TRUE(swf->getChildren().empty()) << name;
    }
    EXPECT_EQ(services().renderer().stats().missingPictures, 0);
}

} // namespace
} // namespace gamehall
