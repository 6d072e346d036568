#include "SeatsFixture.h"
#include "games/texas/room/animation/Hand/TeaxsHandPushChips.h"
#include "games/texas/room/animation/TeaxMoveChipsAnim.h"
#include "games/texas/room/animation/TeaxOtherWinAnim.h"
#include "games/texas/room/animation/TeaxsCircleAnim.h"
#include "games/texas/room/animation/TeaxsDelayAnim.h"
#include "games/texas/room/animation/TeaxsMovePokerAnim.h"
#include "games/texas/room/animation/TeaxsSelfWinAnim.h"
#include "games/texas/room/animation/TeaxsShowPublicCardAnim.h"
#include "games/texas/room/animation/TeaxsSpawnAnim.h"
#include "games/texas/room/animation/TurnOverHandCardAnim.h"
#include "games/texas/room/animation/TurnOverPublicCardAnim.h"
#include "games/texas/room/subView/Hand.h"
#include "hall/common/ui/NumImage.h"
#include "hall/common/util/ToolsUtil.h"

#include <functional>
#include <limits>

namespace gamehall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class RoomAnimation : public SeatsFixture {
protected:
    auto note(std::string what)
    {
        return [this, what] { trace.push_back(what); };
    }

    TeaxsAnimObject* flight(const std::string& name, double time = 100)
    {
        return create<TeaxsMovePokerAnim>(
            layer, MovePokerParam{.time = time, .onStart = note(name + ">"), .onFinish = note(name + ".")});
    }

    /// The step holds the queue for that long, moves it on by exactly one step and leaves no drawing.
    void expectLasts(TeaxsAnimObject* step, double time)
    {
        const int drawings = stats().drawings;
        trace.clear();
        queue->addAnim(step);
        queue->addAnim(flight("next", 500));
        queue->addCall(note("last"));
        advance(time - 10);
        EXPECT_THAT(trace, IsEmpty());
        advance(10 + kSlack);
        EXPECT_THAT(trace, ElementsAre("next>"));
        advance(500 + kSlack);
        EXPECT_EQ(stats().drawings, drawings);
    }

    Ref<Node> layer = room->add<Node>();
    std::vector<std::string> trace;
};

TEST_F(RoomAnimation, StepsAddedFromACallbackWaitBehindThoseThatWait)
{
    queue->addCall([&] {
        queue->addAnim(flight("a"));
        queue->addAnim(create<TeaxsDelayAnim>([&] { queue->addCall(note("late")); },
            DelayParam{.delay = -1, .onStart = note("call>"), .onFinish = note("call.")}));
        queue->addAnim(flight("b"));
    });
    queue->addAnim(nullptr);
    EXPECT_THAT(trace, ElementsAre("a>"));
    EXPECT_EQ(log.count("anim is not anim obj"), 1);

    advance(200 + kSlack);
    EXPECT_THAT(trace, ElementsAre("a>", "a.", "call.", "b>", "call>", "b.", "late"));
    EXPECT_EQ(queue->size(), 0U);
}

TEST_F(RoomAnimation, AFloodOfCallsRunsInOrderWithoutFillingTheStack)
{
    constexpr int kCalls = 30'000;
    int done = 0;
    queue->addAnim(flight("a"));
    for (int call = 0; call < kCalls; ++call)
        queue->addCall([&done, call] { done += call == done ? 1 : 0; });
    queue->addAnim(flight("b"));
    advance(100 + kSlack);
    EXPECT_EQ(done, kCalls);
    EXPECT_THAT(trace, ElementsAre("a>", "a.", "b>"));
}

TEST_F(RoomAnimation, AGroupFinishesOnceWithItsLastChild)
{
    queue->addAnim(create<TeaxsSpawnAnim>(SpawnParam{.onFinish = note("empty")}));
    queue->addAnim(
        create<TeaxsSpawnAnim>(SpawnParam{.amin = {create<TeaxsDelayAnim>(note("now")), flight("slow", 300)},
            .onStart = [&](TeaxsSpawnAnim& group) { group.addAnim(flight("quick")); },
            .onFinish = note("group")}));
    queue->addCall(note("after"));
    advance(300 + kSlack);
    EXPECT_THAT(trace, ElementsAre("empty", "now", "slow>", "quick>", "quick.", "slow.", "group", "after"));
}

TEST_F(RoomAnimation, AQueueMayEndFromInsideAStep)
{
    const auto endQueue = create<TeaxsDelayAnim>([&] { queue->destroy(); }, DelayParam{.delay = 50});
    queue->addAnim(create<TeaxsSpawnAnim>(SpawnParam{.amin = {endQueue, flight("running", 300)}}));
    queue->addAnim(flight("waiting"));
    advance(1000);
    EXPECT_THAT(trace, ElementsAre("running>"));
    EXPECT_THAT(layer->getChildren(), IsEmpty());
}

TEST_F(RoomAnimation, AFlightTakesItsPlacesAtTheStartAndItsChipsWhenMade)
{
    const auto aim = [](MoveChipsParam& param) {
        param.from = {30, 40};
        param.money = 1;
    };
    room->own<TeaxMoveChipsAnim>(
            layer, MoveChipsParam{.money = 210, .onStart = aim, .onFinish = note("landed")})
        ->start();
    EXPECT_EQ(layer->getChildren().at(0)->getPos(), (Point{30, 40}));
    EXPECT_THAT(pictures(layer), ElementsAre("orange.png", "orange.png", "black.png"));
    advance(500 + kSlack);
    EXPECT_THAT(trace, ElementsAre("landed"));
    EXPECT_THAT(layer->getChildren(), IsEmpty());
}

TEST_F(RoomAnimation, FlipsAndGlowsLastOneFrameLongerThanTheirTime)
{
    expectLasts(
        create<TeaxsShowPublicCardAnim>(layer, ShowPublicCardParam{.movetime = 100, .opentime = 100}), 220);
    for (const int position : {4, 5})
        expectLasts(create<TeaxsShowPublicCardAnim>(layer, ShowPublicCardParam{.cardType = position}), 600);
    expectLasts(create<TeaxOtherWinAnim>(seats[1], OtherWinParam{.time = 1000}), 1066);
    sit(1, "Ada");
    expectLasts(create<TeaxOtherWinAnim>(seats[1], OtherWinParam{.time = 1000}), 1066);
}

TEST_F(RoomAnimation, TheWinFigureHasAGlyphForEveryCharacterOfEveryAmount)
{
    const SpriteSheet* sheet = findSpriteSheet("games/texas/pin/texasRoom_num_pin");
    ASSERT_NE(sheet, nullptr);
    const int64_t amounts[] = {0, 9'999, 12'345, 99'999, 100'000, 1'234'567, 12'345'678, 999'999'999,
        1'234'567'890, std::numeric_limits<int64_t>::max()};
    for (const int64_t amount : amounts) {
        const std::string text = "+" + ToolsUtil::formatMoney2(amount);
        auto* figure = layer->add<NumImage>(text, NumImage::Options{.res = sheet, .space = -20});
        EXPECT_EQ(figure->getChildren().size(), text.size()) << text;
    }
}

struct WinCase {
    std::optional<HandType> hand;
    double time = 0;
};

class OwnWinEffect : public RoomAnimation, public testing::WithParamInterface<WinCase> {};

TEST_P(OwnWinEffect, PlaysToItsEnd)
{
    expectLasts(create<TeaxsSelfWinAnim>(layer, SelfWinParam{.handType = GetParam().hand}), GetParam().time);
}

const WinCase kWinCases[] = {{std::nullopt, 1320}, {HandType::ETYPE_STRAIGHT, 1320},
    {HandType::ETYPE_FLUSH, 672 + 800}, {HandType::ETYPE_FULL_HOUSE, 746 + 800},
    {HandType::ETYPE_FOUR_KIND, 1244 + 2000}, {HandType::ETYPE_STRAIT_FLUSH, 1232 + 2000},
    {HandType::ETYPE_ROYAL_FLUSH, 1309 + 800}};
INSTANTIATE_TEST_SUITE_P(Hands, OwnWinEffect, testing::ValuesIn(kWinCases));

TEST_F(RoomAnimation, TheRoyalLightsStandOnTheBannerAndShineOutPastTheEmblem)
{
    queue->addAnim(create<TeaxsSelfWinAnim>(layer, SelfWinParam{.handType = HandType::ETYPE_ROYAL_FLUSH}));
    advance(1309 + kSlack);
    const Image* emblem = nullptr;
    std::vector<const Image*> lights;
    std::function<void(const DrawingBase*)> collect = [&](const DrawingBase* node) {
        if (const auto* image = dynamic_cast<const Image*>(node)) {
            const auto name = std::filesystem::path(image->getRes().getFileName()).filename();
            if (name == "hjths1.png")
                emblem = image;
            if (name == "light.png")
                lights.push_back(image);
        }
        for (const DrawingBase* child : node->getChildren())
            collect(child);
    };
    collect(layer.get());
    ASSERT_NE(emblem, nullptr);
    ASSERT_EQ(lights.size(), 12U);
    const double emblemTop = emblem->getAbsolutePos().y;
    const double emblemHeight = emblem->getSize().height;
    for (const Image* light : lights) {
        const double top = light->getAbsolutePos().y;
        const double foot = top + light->getSize().height - emblemTop;
        // The banner lies across the lower part of the emblem; the beams reach out above its top.
        EXPECT_GT(foot, emblemHeight * 0.55);
        EXPECT_LT(foot, emblemHeight * 0.8);
        EXPECT_LT(top, emblemTop);
    }
}

TEST_F(RoomAnimation, TheOlderFlipsShowTheRealCardsWhenTheirBacksHaveGone)
{
    const PublicCardViews board = dealBoard("2c 3c 4c 5c 6c");
    const auto shown = [&] { return std::ranges::count(board, true, &DrawingBase::getVisible); };
    for (Poker* card : board)
        card->setVisible(false);
    auto* flip = room->own<TurnOverPublicCardAnim>();
    for (const auto& [index, cards] : {std::pair{2, 0}, {1, 3}, {4, 4}, {5, 5}, {6, 5}}) {
        flip->play(index, layer, board);
        advance(600 + kSlack);
        EXPECT_EQ(shown(), cards) << index;
    }

    room->own<TurnOverHandCardAnim>(nullptr)->play(note("no view"));
    room->own<TurnOverHandCardAnim>(layer)->play(note("turned"));
    advance(375 + kSlack);
    EXPECT_THAT(trace, ElementsAre("turned"));
    EXPECT_THAT(layer->getChildren(), IsEmpty());
}

TEST_F(RoomAnimation, TheRingSectorStaysAndReddens)
{
    queue->addAnim(create<TeaxsCircleAnim>(layer));
    advance(1000);
    EXPECT_EQ(queue->size(), 1U);
    EXPECT_EQ(layer->getChildren().at(0)->getColor(), (Color{255, 57, 0}));
}

TEST_F(RoomAnimation, TheHandsPlayTheirGestures)
{
    sit(0, "Me", "As Kd");
    auto* hands = layer->add<Hand>();
    hands->doDealCard();
    EXPECT_THAT(pictures(hands), ElementsAre("card1.png", "card2.png", "left_hand.png", "right_hand.png"));
    advance(1000 + kSlack);
    EXPECT_THAT(pictures(hands), testing::IsSupersetOf({"preShowCard.png", "hand_poker.png"}));
    hands->doClickAnim();
    advance(900);

    expectLasts(create<TeaxsHandPushChips>(hands), 400);
    EXPECT_EQ(hands->m_rightHand->getPos(), (Point{723, 511}));
    EXPECT_THAT(pictures(hands), Contains("right_hand.png"));

    // The next gesture does not hold the folded cards back.
    hands->doFoldAnim({.to = RoomConfig::dealPos, .time = 300});
    hands->showLeaveHand();
    advance(200);
    EXPECT_THAT(pictures(hands), ElementsAre("card1.png", "card2.png", "leave_hand.png"));
    advance(300);
    EXPECT_THAT(pictures(hands), ElementsAre("leave_hand.png"));

    hands->showWinHandCard();
    advance(1700 + kSlack);
    EXPECT_THAT(pictures(hands), Contains("show_card_map.png"));
    EXPECT_THAT(pictures(hands), Not(Contains("hand_poker.png")));
    // Ends with both delayed halves still to come.
    hands->doFoldAnim({});
    hands->showWinHandCard();
}

} // namespace
} // namespace gamehall
