#include "VeskEngine/core/Anim.h"
#include "VeskEngine/core/DrawingAdapters.h"
#include "VeskEngine/core/DrawingCustom.h"
#include "VeskEngine/core/Programs.h"
#include "VeskEngine/core/Prop.h"
#include "VeskEngine/core/Rendering.h"
#include "VeskEngine/core/ResImage.h"
#include "VeskEngine/core/Timer.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"
#include "support/DrawingFixture.h"

#include <random>

namespace gamehall {
namespace {

using DrawingPixels = DrawingFixture;

TEST_F(DrawingPixels, SiblingsDrawByLevelThenInAttachOrder)
{
    auto* red = image({"r"}, {0, 0, 30, 10});
    auto* green = image({"g"}, {0, 0, 20, 10});
    image({"b"}, {0, 0, 10, 10});
    EXPECT_TRUE(showsColors({{{5, 5}, kBlue}, {{15, 5}, kGreen}, {{25, 5}, kRed}, {{35, 5}, kBlack}}));
    red->setLevel(1);
    EXPECT_TRUE(showsColors({{{5, 5}, kRed}}));
    red->setLevel(0);
    EXPECT_TRUE(showsColors({{{5, 5}, kBlue}}));
    green->addToRoot();
    EXPECT_TRUE(showsColors({{{5, 5}, kGreen}}));
}

TEST_F(DrawingPixels, ChildrenInheritTintOpacityVisibilityAndClip)
{
    image({"b"}, {0, 0, 100, 100});
    auto* parent = create<DrawingEmpty>();
    auto* child = image({"w"}, {0, 0, 80, 80})->addTo(parent);
    parent->setPos(10, 10);
    parent->setColor({255, 128, 0});
    parent->setTransparency(0.5);
    parent->setClip(true, 0, 0, 40, 40);
    child->setColor(128, {}, {});
    child->setClip(true, 20, 0, 60, 60);
    const Color mixed{64, 64, 128};
    EXPECT_TRUE(showsColors(
        {{{30, 10}, mixed}, {{49, 49}, mixed}, {{29, 10}, kBlue}, {{50, 20}, kBlue}, {{40, 50}, kBlue}}));
    parent->setVisible(false);
    EXPECT_TRUE(showsColors({{{30, 10}, kBlue}}));
}

TEST_F(DrawingPixels, NineGridOfASheetFrameKeepsItsBordersAtAnyScale)
{
    restart({.screenWidth = 2560, .screenHeight = 1440});
    const SheetEntry frame{paint({"krggb", "kgwwg", "kbggr", "kbggr"}), 1, 0, 4, 4};
    auto* panel = create<DrawingImage>(ResImage(frame, {}, kFilterNearest), Insets{1, 1, 1, 2});
    EXPECT_EQ(panel->getSize(), (Size{4, 4}));
    panel->setSize(50, 25);
    EXPECT_TRUE(showsColors({{{1, 1}, kRed}, {{2, 1}, kGreen}, {{2, 2}, kWhite}, {{97, 45}, kWhite},
        {{98, 0}, kBlue}, {{0, 46}, kBlue}, {{98, 46}, kRed}, {{100, 46}, kBlack}}));
}

TEST_F(DrawingPixels, PropertiesTurnClockwiseAboutTheirCentreAndTranslateInTheParent)
{
    auto* bar = image({"rg"}, {100, 100, 40, 20});
    bar->addPropRotateSolid(1, 90, {kCenterDrawing});
    bar->addPropScaleSolid(2, 1, 2, {kCenterDrawing});
    bar->addPropTranslate(3, {kAnimNormal, 100, 50}, {100, 200}, {});
    EXPECT_TRUE(showsColors({{{220, 72}, kRed}, {{220, 148}, kGreen}, {{232, 110}, kBlack}}));
    advance(100);
    EXPECT_TRUE(showsColors({{{270, 72}, kRed}, {{220, 72}, kBlack}}));
    advance(500);
    EXPECT_TRUE(showsColors({{{320, 72}, kRed}}));

    drawing_set_matrix(*bar, {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 40, 0, 1, 1});
    EXPECT_TRUE(showsColors({{{5, 5}, kGreen}, {{35, 5}, kRed}, {{320, 72}, kBlack}}));
}

TEST_F(DrawingPixels, PropertiesTintFadeClipAndChooseThePicture)
{
    auto* square = image({"b"}, {0, 0, 40, 40});
    square->addImage(ResImage(paint({"w"})), 1);
    square->addPropImageIndex(1, {kAnimNormal, 100}, 0, 1);
    square->addPropColor(2, {kAnimNormal, 100}, {1, 0}, {}, {});
    square->addPropTransparency(3, {kAnimNormal, 100}, 1, 0.5);
    const AnimDouble width(kAnimNormal, 40, 20, 100);
    auto clip = std::make_unique<PropClip>(nullptr, nullptr, &width, nullptr);
    square->addProp(*clip, 4);
    EXPECT_TRUE(showsColors({{{30, 30}, kBlue}}));
    advance(100);
    EXPECT_TRUE(showsColors({{{19, 30}, {0, 128, 128}}, {{20, 30}, kBlack}}));
    clip.reset();
    EXPECT_TRUE(showsColors({{{30, 30}, {0, 128, 128}}}));
}

TEST_F(DrawingPixels, MeshesFollowTheirArraysAndSkipIndicesOutOfRange)
{
    ResDoubleArray vertices({0, 0, 100, 0, 100, 100, 0, 100});
    ResUShortArray indices({0, 1, 2, 999});
    const ResImage texture(paint({"ww", "gg"}), {}, kFilterNearest);
    const ResDoubleArray coordinates({0, 0, 1, 0, 1, 1, 0, 1});
    ResDoubleArray colors({1, 1, 0, 0.5, 1, 1, 0, 0.5, 1, 1, 0, 0.5, 1, 1, 0, 0.5});
    auto* mesh = create<DrawingCustom>(DrawingCustom::Mesh{kRenderTriangleFan,
        kRenderDataTexture | kRenderDataColors, &vertices, &indices, &texture, &coordinates, &colors});
    EXPECT_TRUE(showsColors({{{80, 20}, {128, 128, 0}}, {{90, 70}, {0, 128, 0}}, {{20, 80}, kBlack}}));
    indices.setData({0, 1, 2, 3});
    EXPECT_TRUE(showsColors({{{20, 80}, {0, 128, 0}}}));

    colors.setData({1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1});
    EXPECT_TRUE(showsColors({{{25, 20}, {191, 0, 64}}, {{75, 20}, {64, 0, 191}}}));

    drawing_set_node_renderable(*mesh, kRenderLineLoop, kRenderDataDefault);
    mesh->setLineWidth(4);
    mesh->setPos(10, 10);
    EXPECT_TRUE(showsColors({{{10, 50}, kWhite}, {{60, 110}, kWhite}, {{60, 60}, kBlack}}));
}

TEST_F(DrawingPixels, DestinationAlphaCutsAPictureToTheShapeUnderIt)
{
    image({"b"}, {0, 0, 30, 10});
    drawing_set_blend_mode(
        *image({".w."}, {0, 0, 30, 10}), kBlendSrcOneMinusSrcAlpha, kBlendDstOneMinusSrcColor);
    drawing_set_blend_mode(*image({"r"}, {0, 0, 30, 10}), kBlendSrcOneMinusDstAlpha, kBlendDstDstAlpha);
    EXPECT_TRUE(showsColors({{{5, 5}, kBlue}, {{15, 5}, kRed}, {{25, 5}, kBlue}}));
}

TEST_F(DrawingPixels, GreyMirrorsAndColourTransform)
{
    auto* square = image({"rg", "bw"}, {0, 0, 20, 20});
    square->setGray(true);
    EXPECT_TRUE(showsColors({{{5, 5}, {76, 76, 76}}, {{15, 15}, kWhite}}));
    // The older calls pass -1 for off.
    drawing_set_gray(*square, -1);
    EXPECT_TRUE(showsColors({{{5, 5}, kRed}}));
    square->setGray(true);

    const std::tuple<bool, bool, Color> mirrors[] = {
        {true, false, kGreen}, {false, true, kBlue}, {true, true, kWhite}, {false, false, kRed}};
    for (const auto& [x, y, topLeft] : mirrors) {
        drawing_set_mirror(*square, x, y);
        EXPECT_TRUE(showsColors({{{5, 5}, topLeft}})) << x << y;
    }

    drawing_set_color_transform(*square, true, {.r = 0.5, .offsetB = 100});
    EXPECT_TRUE(showsColors({{{5, 5}, {128, 0, 100}}, {{15, 15}, {128, 255, 255}}}));
    drawing_set_color_transform(*square, false);
    EXPECT_TRUE(showsColors({{{5, 5}, kRed}}));
}

TEST_F(DrawingPixels, FrameMirrorsStayInsideTheirFrame)
{
    auto* frame = image({"kkrg", "kkbw"}, {0, 0, 20, 20});
    frame->setResRectPlain(0, {2, 0, 2, 2});
    const std::tuple<const char*, std::vector<double>, Color> mirrors[] = {
        {"mirrorXAtlasShader", {1.5}, kGreen}, {"mirrorYAtlasShader", {1}, kBlue},
        {"mirrorXYAtlasShader", {1.5, 1}, kWhite}};
    for (const auto& [program, sum, topLeft] : mirrors) {
        drawing_set_program(*frame, program);
        drawing_set_program_data(*frame, "sum", ResDoubleArray(sum));
        EXPECT_TRUE(showsColors({{{5, 5}, topLeft}})) << program;
    }
}

TEST_F(DrawingPixels, ACaptureIsTakenAtOnceAndFeedsTheBlurPasses)
{
    auto* square = image({"wk", "kk"}, {200, 0, 64, 64});
    const auto pass = [&](const char* program, const char* texture, const char* length) {
        const ResCapture capture(*square, 64, 64);
        drawing_set_program(*square, "");
        drawing_set_program(*square, program);
        drawing_set_program_data(*square, texture, capture);
        drawing_set_program_data(*square, "ratio", ResDoubleArray({1}));
        drawing_set_program_data(*square, length, ResDoubleArray({64}));
    };
    pass("blurShaderVertical", "texture2", "height");
    pass("blurShaderHorizontal", "texture1", "width");
    pass("image2dX", "texture3", "unused");
    // The taps that still reach the white quarter weigh 0.41 downwards and 0.386 to the right.
    EXPECT_TRUE(showsColors(
        {{{210, 10}, kWhite}, {{210, 32}, {105, 105, 105}}, {{232, 10}, {98, 98, 98}}, {{250, 50}, kBlack}}));
}

TEST_F(DrawingPixels, AMaskLetsThroughOnlyWhereItHasPixels)
{
    auto* masked = image({"r"}, {0, 0, 30, 10});
    image({"g"}, {0, 10, 30, 10})->addTo(masked);
    auto* mask = image({".w."}, {0, 0, 30, 30});
    image({"b"}, {0, 30, 30, 10});
    drawing_set_program(*mask, "image2dMask");
    drawing_set_mask(*masked, mask);
    EXPECT_TRUE(showsColors(
        {{{5, 5}, kBlack}, {{15, 5}, kRed}, {{15, 15}, kGreen}, {{15, 25}, kBlack}, {{5, 35}, kBlue}}));
    mask->setPos(10, 0);
    EXPECT_TRUE(showsColors({{{15, 5}, kBlack}, {{25, 5}, kRed}}));
    mask->destroy();
    EXPECT_TRUE(showsColors({{{5, 5}, kRed}}));
}

TEST_F(DrawingPixels, UnsupportedRequestsAreLoggedAndChangeNothing)
{
    auto* square = image({"r"}, {0, 0, 10, 10});
    drawing_set_node_renderable(*square, TYPE_GL_NULL, kRenderDataDefault);
    drawing_set_node_renderable(*square, kRenderTriangles, MeshData{0x40});
    drawing_set_blend_mode(*square, kBlendSrcSrcAlphaSaturate, kBlendDstZero);
    drawing_set_blend_mode(*square, kBlendSrcZero, BlendDst{9});
    EXPECT_FALSE(drawing_set_program(*square, "unknown"));
    renderer().addProgram(imageProgram("broken", "this is no program"));
    drawing_set_program(*square, "broken");
    EXPECT_TRUE(showsColors({{{5, 5}, kRed}}));
    for (const char* line :
        {"render type", "render data type", "src factor", "dst factor", "broken does not compile"})
        EXPECT_EQ(log.count(line), 1) << line;
}

/// Stripes one pixel wide: a third of their size, without smaller levels to read, they would show as black
/// and white columns, and with a broken chain of levels as black.
TEST_F(DrawingPixels, APictureShownAtAThirdOfItsSizeShowsTheAverageOfItsPixels)
{
    const auto stripes = [](int width, int height) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += x % 2 == 0 ? 'k' : 'w';
        return std::vector<std::string>(static_cast<size_t>(height), row);
    };
    struct Case {
        int width;
        int height;
        /// Its pixels are on the GPU already, without smaller levels, when it is first drawn small.
        bool shownWholeFirst;
    };
    for (const auto [width, height, shownWholeFirst] :
        {Case{96, 96, false}, Case{96, 37, false}, Case{96, 37, true}}) {
        auto* picture = create<DrawingImage>(ResImage(paint(stripes(width, height))));
        if (shownWholeFirst) {
            picture->setSize(width, height);
            pixels();
        }
        picture->setSize(width / 3.0, height / 3.0);
        const platform::Bitmap screen = pixels();
        int wrong = 0;
        for (int x = 1; x < width / 3 - 1; ++x)
            wrong += std::abs(screen.at(x, height / 6).g - 128) > 16;
        EXPECT_EQ(wrong, 0) << width << "x" << height << (shownWholeFirst ? ", shown whole first" : "");
        picture->destroy();
    }
}

/// A streamed run lets each frame go as the next is shown, and the picture goes with it, where a run that is
/// not streamed keeps its frames for the next run.
TEST_F(DrawingPixels, AStreamedRunKeepsNoFrameThatItHasShown)
{
    for (const bool streamed : {false, true}) {
        const std::vector<ImageSource> frames{paint({"r"}), paint({"g"}), paint({"b"})};
        auto* shown = image({"w"}, {0, 0, 10, 10});
        shown->playAnimation({.frames = frames, .time = 300, .streamed = streamed});
        for (const Color color : {kRed, kGreen, kBlue}) {
            advance(100);
            EXPECT_TRUE(showsColors({{{5, 5}, color}})) << streamed;
        }
        // Loaded again, a picture that was kept comes with its pixels on the GPU; one that went is decoded
        // anew.
        const ResImage first(frames.front());
        EXPECT_EQ(first.picture()->texture->paint != nullptr, streamed) << streamed;
        shown->destroy();
    }
}

/// Each frame of a streamed run may take over the texture of the one before, which is of the same size: it
/// shows its own pixels, and blends where it is clear though the one before was opaque.
TEST_F(DrawingPixels, AStreamedFrameShowsItsOwnPixelsInTheTextureOfTheOneBefore)
{
    image({"b"}, {0, 0, 20, 10});
    const std::vector<ImageSource> frames{paint({"rr"}), paint({"g."}), paint({".w"}), paint({"rg"})};
    auto* shown = image({"kk"}, {0, 0, 20, 10});
    shown->playAnimation({.frames = frames, .time = 400, .streamed = true});
    const std::vector<std::pair<Color, Color>> seen{
        {kRed, kRed}, {kGreen, kBlue}, {kBlue, kWhite}, {kRed, kGreen}};
    for (const auto& [left, right] : seen) {
        advance(100);
        EXPECT_TRUE(showsColors({{{2, 5}, left}, {{17, 5}, right}}));
    }
}

/// A frame of a streamed run leaves its texture for the next one to take over; any other picture that goes
/// gives its texture back at the next drawing, as a hand's pictures do at its end.
TEST_F(DrawingPixels, APictureThatGoesGivesItsTextureBackAtTheNextDrawing)
{
    image({"b"}, {0, 0, 10, 10});
    pixels();
    const int64_t before = renderer().stats().textureBytes;
    // More than the pictures that nobody uses are kept up to, so that it goes as soon as it is not shown.
    auto* large = image(std::vector<std::string>(720, std::string(720, 'r')), {0, 0, 100, 100});
    EXPECT_TRUE(showsColors({{{50, 50}, kRed}}));
    EXPECT_GT(renderer().stats().textureBytes, before);
    large->destroy();
    advance(100);
    EXPECT_TRUE(showsColors({{{50, 50}, kBlack}}));
    EXPECT_EQ(renderer().stats().textureBytes, before);
}

TEST_F(DrawingPixels, OnlyFramesThatLookDifferentAreDrawn)
{
    auto* hidden = image({"r"}, {0, 0, 10, 10});
    hidden->setVisible(false);
    hidden->addPropRotate(1, {kAnimRepeat, 100}, 0, 360);
    auto* offScreen = image({"r"}, {-500, 0, 10, 10});
    offScreen->addPropRotate(1, {kAnimRepeat, 100}, 0, 360);
    auto* shown = image({"g"}, {0, 0, 10, 10});
    shown->addPropTranslate(1, {kAnimNormal, 50, 1000}, {0, 30}, {});
    Timer timer;
    timer.everyFrame([&] { shown->setColor(kWhite); });
    runFrames();

    const int64_t before = renderer().stats().framesDrawn;
    advance(900);
    EXPECT_EQ(renderer().stats().framesDrawn, before);
    advance(900);
    EXPECT_NEAR(renderer().stats().framesDrawn - before, 3, 1);
}

TEST_F(DrawingPixels, DrawingOnlyTheDamageGivesTheSamePictureAsDrawingAll)
{
    restart({.screenWidth = 480, .screenHeight = 270});
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    std::vector<DrawingBase*> nodes;
    for (int i = 0; i < 24; ++i) {
        const Rect place{below(200) * 1.0, below(200) * 1.0, 10.0 + below(150), 10.0 + below(150)};
        auto* node = i % 3 == 0 ? image({"rg", "bw"}, place) : image({"g.", "wb"}, place);
        nodes.push_back(i % 4 == 3 ? node->addTo(nodes.back()) : node);
    }
    auto* curtain = image({"k"}, {0, 0, 1280, 720});
    curtain->setLevel(100);
    curtain->setVisible(false);

    for (int round = 0; round < 25; ++round) {
        nodes[below(24)]->setPos(below(400) - 50, below(400) - 50);
        nodes[below(24)]->setLevel(below(3));
        nodes[below(24)]->setVisible(below(3) > 0);
        nodes[below(24)]->setTransparency(below(3) / 2.0);
        nodes[below(24)]->setClip(below(2) == 0, 5, 5, below(100), below(100));
        pixels();
    }
    const platform::Bitmap patched = pixels();
    curtain->setVisible(true);
    pixels();
    curtain->setVisible(false);
    const auto alike = [](platform::Pixel a, platform::Pixel b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 3;
    };
    EXPECT_TRUE(std::ranges::equal(patched.pixels, pixels().pixels, alike));
}

} // namespace
} // namespace gamehall
