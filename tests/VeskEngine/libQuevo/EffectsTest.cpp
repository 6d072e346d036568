#include "VeskEngine/core/DrawingEmpty.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/core/System.h"
#include "VeskEngine/libQuevo/ShaderManager.h"
#include "VeskEngine/libQuevo/shaders/Blur.h"
#include "VeskEngine/libQuevo/shaders/Distortions.h"
#include "VeskEngine/libQuevo/shaders/Frost.h"
#include "VeskEngine/libQuevo/shaders/ShaderInfo.h"
#include "VeskEngine/ui/Image.h"
#include "platform/render/Renderer.h"
#include "support/DrawingFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color grey(int level)
{
    return {level, level, level};
}

struct Effects : DrawingFixture {
    /// The frame {x, y, 2, 2} of the picture, 256 pixels square at the top left of the screen.
    Image* frame(const std::vector<std::string>& rows, int x, int y)
    {
        auto* cut =
            create<Image>(SheetEntry{paint(rows), x, y, 2, 2}, ImageOptions{.filter = kFilterNearest});
        cut->setSize(256, 256);
        return cut;
    }
    static void apply(DrawingBase* drawing, std::string_view effect)
    {
        const Json param = Json::parse(effect);
        ShaderManager::addShader(drawing, checkstring(field(param, "shader")), param);
    }
};

TEST_F(Effects, TheBlurSpreadsAnEdgeByTheWeightsOfItsStages)
{
    DrawingImage* edge = image({"k", "w"}, {0, 0, 256, 256});
    // Taps 4 pixels apart; the white begins at row 128.
    ShaderManager::addBlur(edge, 4);
    EXPECT_TRUE(showsColors({{{100, 110}, kBlack}, {{100, 113}, grey(13)}, {{100, 126}, grey(105)},
        {{100, 129}, grey(150)}, {{100, 146}, kWhite}}));

    // A second stage of 1 mixes the first one's steps of .41 and .59 around the edge.
    ShaderManager::addBlur(edge, 5);
    EXPECT_TRUE(showsColors({{{100, 105}, kBlack}, {{100, 127}, grey(121)}, {{100, 128}, grey(133)}}));
    EXPECT_EQ(Blur::getIntensity(*edge), 5);

    ShaderManager::addBlur(edge, 0);
    EXPECT_TRUE(hasEffect(*edge));
    EXPECT_TRUE(showsColors({{{100, 127}, kBlack}, {{100, 128}, kWhite}}));
}

TEST_F(Effects, ABlurredFrameKeepsToItsRectangleAndComesBack)
{
    image({"b"}, {0, 0, 256, 256});
    Image* cut = frame({"ggr.", "ggr."}, 2, 0);
    apply(cut, R"({"shader": "blur"})");
    EXPECT_EQ(Blur::getIntensity(*cut), 2);
    // Behind the clear half the background shows, not the outline of the rest of the atlas.
    EXPECT_TRUE(showsColors({{{1, 100}, kRed}, {{160, 100}, kBlue}}));
    EXPECT_GT(pixels().at(129, 100).r, 30);

    ShaderManager::removeShader(cut);
    EXPECT_FALSE(hasEffect(*cut));
    EXPECT_TRUE(showsColors({{{1, 100}, kRed}, {{127, 100}, kRed}, {{129, 100}, kBlue}}));
}

TEST_F(Effects, MirrorsStayInsideTheFrame)
{
    Image* cut = frame({"kkkk", "kkrg", "kkbw"}, 2, 1);
    const std::tuple<int, std::string, Color, Color> cases[] = {
        {0, "mirrorXY", kWhite, kBlue}, {1, "mirrorX", kGreen, kRed}, {7, "mirrorY", kBlue, kWhite}};
    for (const auto& [type, name, topLeft, topRight] : cases) {
        ShaderManager::addShader(cut, "mirror", {{"mirrorType", type}});
        EXPECT_EQ(getShaderName(*cut), name);
        EXPECT_TRUE(showsColors({{{60, 60}, topLeft}, {{200, 60}, topRight}})) << name;
    }
}

TEST_F(Effects, TheFlashBandTravelsFromTheLowerLeftToTheUpperRight)
{
    Image* cut = frame({"wwww", "wwkk", "wwkk", "wwww"}, 2, 1);
    // The band is .7 at its brightest, and the sheen is .1 sin(1.57 * 2 * position).
    apply(cut, R"({"shader": "flash"})");
    EXPECT_TRUE(showsColors({{{128, 128}, grey(204)}, {{30, 30}, grey(204)}, {{30, 226}, grey(26)}}));

    Flash::setColor(*cut, {255, 0, 0, 255});
    Flash::setPosition(*cut, 0.75);
    EXPECT_TRUE(showsColors({{{213, 42}, {196, 0, 0}}, {{128, 128}, {18, 0, 0}}}));

    for (const double scale : {1, 2}) {
        Flash::setScale(*cut, scale);
        for (const double end : {0, 1}) {
            Flash::setPosition(*cut, end);
            EXPECT_TRUE(showsColors({{{0, 255}, kBlack}, {{255, 0}, kBlack}, {{0, 0}, kBlack}}))
                << scale << end;
        }
    }
    EXPECT_EQ(services().renderer().stats().missingPictures, 0);
}

TEST_F(Effects, ASweepKeepsItsPaceAndStopsAfterItsCrossings)
{
    struct Case {
        FlashSweep sweep;
        double at750 = 0;
        std::optional<double> restsAt;
    };
    const Case cases[] = {
        {{.animType = kAnimNormal, .count = 5}, 0, 0},
        {{.animType = kAnimRepeat, .count = 2}, 0.24, 0},
        {{.animType = kAnimRepeat, .count = 2, .direction = FLASH_DIRECTION_TO_LEFTDOWN}, 0.76, 1},
        {{.animType = kAnimLoop}, 1, 1},
        {{.animType = kAnimLoop, .count = 2}, 0.76, 0},
        {{.animType = kAnimLoop, .count = 0}, 0.76, std::nullopt},
        {{.duration = 0}, 0, 0},
    };
    DrawingImage* drawing = image({"k"}, {0, 0, 10, 10});
    const int anims = System::getAnimNum();
    for (const Case& row : cases) {
        SCOPED_TRACE(&row - cases);
        ShaderManager::addFlash(drawing, {}, row.sweep);
        advance(750);
        EXPECT_NEAR(Flash::getPosition(*drawing).value(), row.at750, 0.02);
        advance(800);
        EXPECT_EQ(System::getAnimNum(), row.restsAt ? anims : anims + 1);
        if (row.restsAt) {
            EXPECT_EQ(Flash::getPosition(*drawing), row.restsAt);
        }
    }
}

TEST_F(Effects, OnlyAKnownEffectOnAnImageStopsASweep)
{
    DrawingImage* drawing = image({"k"}, {0, 0, 10, 10});
    const int anims = System::getAnimNum();
    ShaderManager::addFlash(drawing, {}, FlashSweep{.animType = kAnimLoop, .count = 0});
    for (const char* ignored : {"fisheye", "sparkle", ""})
        ShaderManager::addShader(drawing, ignored, {{"intensity", 4}});
    ShaderManager::addShader(create<DrawingEmpty>(), "blur");
    ShaderManager::addShader(nullptr, "blur");
    EXPECT_EQ(System::getAnimNum(), anims + 1);
    EXPECT_EQ(getShaderName(*drawing), "flash");

    ShaderManager::addShader(drawing, "blur");
    EXPECT_EQ(System::getAnimNum(), anims);
    EXPECT_EQ(Blur::getIntensity(*drawing), 2);
}

TEST_F(Effects, FrostPicksAmongTheNeighbours)
{
    DrawingImage* quarters = image({"rg", "bw"}, {0, 0, 1280, 720});
    // Without grain every pixel shows the one four to the left and four above.
    apply(quarters, R"({"shader": "frost", "offset": 0})");
    EXPECT_TRUE(showsColors({{{642, 362}, kRed}, {{646, 362}, kGreen}, {{646, 366}, kWhite}}));

    Frost::setOffset(*quarters, 1);
    EXPECT_EQ(Frost::getOffset(*quarters), 1);
    const platform::Bitmap screen = pixels();
    std::set<int> greens;
    for (int y = 0; y < 300; ++y)
        greens.insert(screen.at(642, y).g);
    EXPECT_GT(greens.size(), 10U);
    EXPECT_TRUE(showsColors({{{630, 100}, kRed}, {{650, 100}, kGreen}}));
    EXPECT_EQ(services().renderer().stats().missingPictures, 0);
}

TEST_F(Effects, ABadParameterIsRefusedBeforeAnythingChanges)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shader": "blur", "intensity": 12.5})", "`intensity' should be in range 0..12."},
        {R"({"shader": "blur", "intensity": -1})", "`intensity' should be in range 0..12."},
        {R"({"shader": "frost", "offset": 1.5})", "`offset' should be in range 0..1"},
        {R"({"shader": "flash", "color": 3})", "should be a table."},
        {R"({"shader": "flash", "color": [1, 2, 3]})", "should be 4."},
        {R"({"shader": "flash", "color": [1, 2, 3, 256]})", "should be in range 0 .. 255."},
        {R"({"shader": "flash", "scale": 0.5})", "should be in range 1 .. 2"},
        {R"({"shader": "flash", "position": 2})", "should be in range 0 .. 1"},
    };
    DrawingImage* drawing = image({"k"}, {0, 0, 10, 10});
    Fisheye::applyToDrawing(*drawing);
    for (const auto& row : cases)
        EXPECT_THAT(
            [&] { apply(drawing, row.first); }, ThrowsMessage<std::invalid_argument>(HasSubstr(row.second)));
    apply(drawing, R"({"shader": "sparkle"})");
    Frost::setOffset(*drawing, 1.5);
    EXPECT_THROW(Flash::setPosition(*drawing, 1.5), std::invalid_argument);
    EXPECT_EQ(getShaderName(*drawing), "fisheye");
}

TEST_F(Effects, LayoutsApplyThemAndNameTheNodeOfABadOne)
{
    Json record{{"name", "bg"}, {"type", 1}, {"typeName", "Image"}, {"time", 0}, {"width", 0}, {"height", 0},
        {"file", paint({"rg"})}, {"effect", {{"shader", "blur"}, {"intensity", 5}}}};
    const auto load = [&] { return SceneLoader::load(LayoutNode(record, "shop.json")); };
    EXPECT_EQ(getShaderName(*load()), "blur");
    record["effect"]["intensity"] = 13;
    EXPECT_THAT(load, ThrowsMessage<LayoutError>(HasSubstr("shop.json: node bg: The value of `intensity'")));
}

TEST_F(Effects, NothingStaysBehindAfterRemovalOrDestruction)
{
    const auto held = [&] {
        const platform::RenderStats stats = services().renderer().stats();
        return std::tuple(stats.resources, stats.anims);
    };
    const auto before = held();
    for (const char* effect : {R"({"shader": "blur", "intensity": 12})", R"({"shader": "frost"})",
             R"({"shader": "mirror"})", R"({"shader": "flash", "animType": 1, "count": 0})"}) {
        DrawingImage* drawing = image({"rg"}, {0, 0, 50, 50});
        apply(drawing, effect);
        ShaderManager::removeShader(drawing);
        EXPECT_EQ(held(), before) << effect;
        apply(drawing, effect);
        advance(50);
        drawing->destroy();
        EXPECT_EQ(held(), before) << effect;
    }
}

TEST_F(Effects, ABlurKeepsOneTextureAndGivesItBack)
{
    DrawingImage* drawing = image({"rg"}, {0, 0, 50, 50});
    const auto textureBytes = [&] {
        pixels();
        return System::getTextureMemory();
    };
    const int64_t plain = textureBytes();
    ShaderManager::addBlur(drawing, 12);
    EXPECT_EQ(textureBytes() - plain, 256 * 256 * 4);
    ShaderManager::removeShader(drawing);
    EXPECT_EQ(textureBytes(), plain);
}

} // namespace
} // namespace gamehall
