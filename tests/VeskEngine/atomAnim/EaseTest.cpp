#include "VeskEngine/atomAnim/DrawingEx.h"
#include "VeskEngine/atomAnim/ResEx.h"
#include "VeskEngine/core/Anim.h"
#include "VeskEngine/core/DrawingEmpty.h"
#include "VeskEngine/core/Prop.h"
#include "platform/render/Renderer.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using testing::ElementsAre;
using Ease = EngineFixture;

TEST(Easing, CurvesPassThroughTheirKnownPoints)
{
    const std::tuple<std::string_view, double, double> cases[] = {
        {"linear", 0.3, 0.3},
        {"swing", 0.5, 0.75},
        {"easeInOutQuad", 0.75, 0.875},
        {"easeOutCubic", 0.5, 0.875},
        {"easeInOutQuart", 0.25, 0.03125},
        {"easeInQuint", 0.5, 0.03125},
        {"easeOutSine", 0.5, 0.70711},
        {"easeInExpo", 0, 0},
        {"easeOutExpo", 0.5, 0.96875},
        {"easeInOutCirc", 0.75, 0.93301},
        {"easeOutElastic", 0.15, 1.35355},
        {"easeInOutElastic", 0.6125, 1.10511},
        {"easeInBack", 0.5, -0.08770},
        {"easeInOutBack", 0.25, -0.09968},
        {"easeOutBounce", 0.5, 0.76563},
        {"easeOutBounce", 0.8, 0.94},
        {"easeInOutBounce", 0.5, 0.5},
    };
    for (auto [name, u, expected] : cases)
        EXPECT_NEAR(easing::fns(name)(u * 1000, 100, -60, 1000), 100 - 60 * expected, 1e-3) << name;
    EXPECT_THROW(easing::fns("easeIn"), std::invalid_argument);
}

TEST_F(Ease, SamplesFallOnEveryFillStepAndOnTheEnd)
{
    const std::pair<double, size_t> lengths[] = {{16, 2}, {17, 3}, {300, 20}, {320, 21}, {1000, 64}};
    for (const auto& [duration, count] : lengths)
        EXPECT_EQ(easing::getEaseArray("linear", duration, 0, duration).size(), count) << duration;
    EXPECT_THAT(easing::getEaseArray("linear", 17, 0, 17), ElementsAre(0, 16, 17));

    const std::vector<double> back = easing::getEaseArray("easeOutBack", 1000, 0, 1);
    EXPECT_NEAR(back.front(), 0, 1e-12);
    EXPECT_EQ(back.back(), 1);
    EXPECT_GT(std::ranges::max(back), 1);
    // Only the back family reads the fifth argument.
    EXPECT_THAT(easing::getEaseArray("easeInBack", 32, 0, 1, 0), ElementsAre(0, 0.125, 1));
    EXPECT_EQ(
        easing::fns("easeOutElastic")(150, 0, 1, 1000, 0.9), easing::fns("easeOutElastic")(150, 0, 1, 1000));

    easing::setFillStep(0.5);
    easing::setFillStep(0);
    easing::setFillStep(-16);
    EXPECT_THAT(easing::getEaseArray("linear", 2, 0, 2), ElementsAre(0, 0.5, 1, 1.5, 2));
}

TEST_F(Ease, ArraysHoldASampleForEveryFrameAndEndAtTheEnd)
{
    EXPECT_THAT(ResDoubleArrayQuadIn(32, 0, 100).getData(), ElementsAre(0, 25, 100));
    EXPECT_THAT(ResDoubleArraySinOut(0, 10, 4).getData(), ElementsAre(4));
    const ResDoubleArrayBackOut back(400, 0.9, 1);
    EXPECT_EQ(back.getLength(), 26);
    EXPECT_NEAR(std::ranges::max(back.getData()), 1.0099, 1e-4);
    for (const char* linear : {"Nil", "quadin", "Quad", "SineIn", ""})
        EXPECT_FALSE(EaseTypeMap(linear)) << linear;

    EXPECT_EQ(ResDoubleArrayCurve(400, 0, 1, 5).getLength(), 24);
    EXPECT_THAT(ResDoubleArrayCurve(16, 0, 7, 5).getData(), ElementsAre(7));
    EXPECT_THAT(ResDoubleArrayCurve(50, 0, 8, 20).getData(), ElementsAre(0, 12, 8));
    EXPECT_THAT(ResDoubleArrayJumpY(50, 0, 10, 1, 40).getData(), ElementsAre(0, -35, 10));
    EXPECT_NEAR(ResDoubleArrayEllipseY(50, 10, 5, 0, 180).getData()[1], 15, 1e-9);
}

TEST_F(Ease, PropertiesStretchEachAxisAndTakeTheirArraysAlong)
{
    restart({.screenWidth = 1920, .screenHeight = 1200});
    auto& node = *create<DrawingEmpty>();
    const auto before = services().renderer().stats();

    const PropAnims anims =
        addAtomPropTranslateEase(node, 1, {.duration = 320}, "QuadIn", {0, 100}, {0, 100});
    EXPECT_EQ(addAtomPropTranslateJump(node, 1, {.duration = 100}, {}, {}), PropAnims{});
    EXPECT_EQ(addAtomPropColorEase(node, 2, {.duration = 320}, "SinIn", {1, 0}, {}, {})[1], nullptr);
    advance(160);
    EXPECT_NEAR(anims[0]->getCurValue(), 37.5, 0.01);
    advance(200);
    EXPECT_NEAR(anims[1]->getCurValue(), 166.67, 0.01);

    EXPECT_TRUE(removeAtomPropEase(node, 1));
    EXPECT_FALSE(removeAtomPropEase(node, 1));
    EXPECT_TRUE(node.removeProp(2));
    EXPECT_EQ(services().renderer().stats().resources, before.resources);
    EXPECT_EQ(services().renderer().stats().anims, before.anims);
}

TEST_F(Ease, AnEndlessDurationTakesBoundedMemory)
{
    for (const double duration : {1e15, std::numeric_limits<double>::infinity()}) {
        EXPECT_LE(ResDoubleArrayQuadIn(duration, 0, 1).getLength(), easing::kMostSamples + 1);
        EXPECT_LE(ResDoubleArrayCurve(duration, 0, 1, 5).getLength(), easing::kMostSamples);
    }
}

TEST_F(Ease, TheTranslatingPathsAreStretchedAndTheBuildersAreNot)
{
    restart({.screenWidth = 2560, .screenHeight = 2160});
    auto& node = *create<DrawingEmpty>();
    const AnimTiming timing{.duration = 50};
    const MakeProp scale = [](const PropAnims& anims) {
        return std::make_unique<PropScale>(anims[0], anims[1]);
    };
    const std::pair<PropAnims, Point> halfway[] = {
        {addAtomPropTranslateJump(node, 1, timing, {0, 10, 0, 40}, {0, 10, 1, 40}), {10, -105}},
        {addAtomPropTranslateEllipse(node, 2, timing, {{10, 5, 0, 360}}, {{10, 5, 0, 180}}), {10, 45}},
        {addAtomPropTranslateCurve(node, 3, timing, {{0, 8, 20}}, {{0, 8, 20}}), {24, 36}},
        {addAtomPropCurve(node, 4, timing, {{0, 8, 20}}, {{0, 8, 20}}, scale), {12, 12}},
    };
    advance(30);
    for (const auto& [anims, expected] : halfway) {
        EXPECT_NEAR(anims[0]->getCurValue(), expected.x, 1e-9);
        EXPECT_NEAR(anims[1]->getCurValue(), expected.y, 1e-9);
    }
    EXPECT_THROW(addAtomPropEase(node, 5, timing, "SinIn", {{}, {}, {}, {}, {}}, scale), std::logic_error);
}

} // namespace
} // namespace gamehall
