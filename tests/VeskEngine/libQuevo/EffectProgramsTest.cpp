#include "VeskEngine/libQuevo/EffectPrograms.h"

#include "VeskEngine/core/DrawingAdapters.h"
#include "VeskEngine/core/DrawingEmpty.h"
#include "VeskEngine/core/ResImage.h"
#include "support/DrawingFixture.h"

#include <numbers>

namespace gamehall {
namespace {

struct EffectPrograms : DrawingFixture {
    EffectPrograms() { registerFurtherPrograms(); }
};

TEST_F(EffectPrograms, EachDrawsWhatItsFormulaGives)
{
    constexpr double kQuarterTurn = std::numbers::pi / 2;
    struct Case {
        std::string program;
        std::vector<std::string> picture;
        std::map<std::string, std::vector<double>> uniforms;
        std::vector<std::pair<Point, Color>> expected;
    };
    // The image is 400 pixels square.
    const Case cases[] = {
        // Halfway to the rim it samples at .667, not .75; the corners stay.
        {"fisheyeShader", {"kkkkkkrgbw"}, {}, {{{300, 200}, kRed}, {{375, 200}, kBlue}, {{395, 5}, kWhite}}},
        {"flash2", {"k"}, {{"posX", {0.5}}, {"color", {1, 0.5, 0}}, {"width", {10}}, {"dir", {1, 0}}},
            {{{100, 50}, {255, 128, 0}}, {{200, 50}, {51, 25, 0}}}},
        // A quarter turn at half the radius, none beyond it.
        {"vortexShader", {"rg", "bw"}, {{"angle", {kQuarterTurn / 2}}, {"radius", {0.4}}},
            {{{143, 143}, kGreen}, {{257, 143}, kWhite}, {{20, 20}, kRed}}},
        // An upright edge from black to blue has a gradient of 4 * .0722.
        {"glowShader", {"kb"}, {{"time", {kQuarterTurn}}}, {{{199, 50}, {21, 0, 0}}, {{100, 50}, kBlack}}},
        // The block that holds the edge at 200 runs from 196.9 to 201.6.
        {"mosaicShader", {"rg"}, {{"scale", {kQuarterTurn}}}, {{{200, 50}, kRed}, {{203, 50}, kGreen}}},
        {"mosaicShader", {"rg"}, {{"scale", {0}}}, {{{198, 50}, kRed}, {{201, 50}, kGreen}}},
        // On the right the hue is .75 - .2, and the strength 1.5 * 3 * .1; the opaque half is left alone.
        {"holoShader", {"b."}, {{"time", {0.1}}, {"holoColor", {0, 0, 1}}},
            {{{390, 200}, {52, 63, 115}}, {{10, 200}, kBlue}}},
    };
    const ResImage white(paint({"w"}));
    for (const Case& row : cases) {
        DrawingImage* drawing = image(row.picture, {0, 0, 400, 400});
        ASSERT_TRUE(drawing_set_program(*drawing, row.program));
        drawing_set_program_data(*drawing, "texture3", white);
        for (const auto& [name, numbers] : row.uniforms)
            drawing_set_program_data(*drawing, name, ResDoubleArray(numbers));
        EXPECT_TRUE(showsColors(row.expected)) << row.program;
        drawing->destroy();
    }
}

TEST_F(EffectPrograms, VectorGraphicsTakeTheirVertexColoursAndPointSize)
{
    auto* dots = create<DrawingEmpty>();
    dots->setColor(Color{255, 128, 255});
    ASSERT_TRUE(drawing_set_program(*dots, "vectorGraphShader", Primitive::Points));
    drawing_set_node_vertex(*dots, ResDoubleArray({50, 50, 0, 150, 50, 0}), ResUShortArray({0, 1}));
    drawing_set_program_data(*dots, "a_colors", ResDoubleArray({1, 1, 0, 1, 0, 0, 1, 0.5}));
    drawing_set_program_data(*dots, "u_point_size", ResDoubleArray({20}));
    EXPECT_TRUE(showsColors({{{57, 57}, {255, 128, 0}}, {{143, 43}, {0, 0, 128}}, {{63, 50}, kBlack}}));
}

TEST_F(EffectPrograms, EveryProgramCompilesAndLinks)
{
    for (const char* name : {"image2dX", "blurShaderVertical", "blurShaderHorizontal", "image2dColor",
             "image2dMask", "mirrorXAxisShader", "mirrorYAxisShader", "mirrorXYAxisShader",
             "mirrorXAtlasShader", "mirrorYAtlasShader", "mirrorXYAtlasShader", "grayScaleShader",
             "frostShader", "flashShader", "flash2", "holoShader", "vortexShader", "glowShader",
             "mosaicShader", "fisheyeShader", "vectorGraphShader"})
        EXPECT_TRUE(drawing_set_program(*image({"w"}, {0, 0, 8, 8}), name)) << name;
    pixels();
    EXPECT_EQ(log.count("does not compile") + log.count("does not link"), 0);
}

} // namespace
} // namespace gamehall
