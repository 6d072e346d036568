#include "VeskEngine/core/StillLayers.h"
#include "VeskEngine/core/DrawingEmpty.h"
#include "VeskEngine/core/ResImage.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneNode.h"
#include "support/DrawingFixture.h"

namespace gamehall {
namespace {

using StillLayers = DrawingFixture;

int64_t differingPixels(const platform::Bitmap& one, const platform::Bitmap& other)
{
    int64_t differing = 0;
    for (size_t i = 0; i < one.pixels.size(); ++i)
        differing += one.pixels[i] != other.pixels[i];
    return differing;
}

/// On a screen larger than the layout, with a stretched and smoothed picture over a sharp one, in a group
/// of its own, under a picture that is not a layer and beside one that is hidden. Alone, the partly clear
/// layer lets what lies under its root show through.
TEST_F(StillLayers, ShowTheSamePixelsAsOnePictureAndLetTheirOwnGo)
{
    restart({.screenWidth = 1920, .screenHeight = 1080});
    for (const bool withBackground : {true, false}) {
        SCOPED_TRACE(withBackground ? "background and table" : "table alone");
        auto* under = image({"rg", "bw"}, {0, 0, 1280, 720});
        auto* root = create<DrawingEmpty>();
        root->setSize(1280, 720);
        // Large enough that the store keeps no unused copy of it.
        const std::string backgroundName =
            paint(std::vector<std::string>(900, std::string(600, 'b') + std::string(600, 'w')));
        auto* background = create<DrawingImage>(ResImage(backgroundName, {}, kFilterNearest))->addTo(root);
        background->setSize(1280, 720);
        background->setVisible(withBackground);
        auto* group = create<DrawingEmpty>()->addTo(root);
        group->setPos(100, 50);
        auto* table = create<DrawingImage>(ResImage(paint({".rrr.", "rgggr", ".rrr."})))->addTo(group);
        table->setPos(20, 10);
        table->setSize(501, 301);
        auto* hidden = image({"g"}, {0, 0, 1280, 720})->addTo(group);
        hidden->setVisible(false);
        image({"rg"}, {300, 200, 400, 100})->addTo(root);
        runFrames();
        const platform::Bitmap before = pixels();

        drawAsOnePicture(*root, std::array<DrawingBase*, 2>{background, table});
        runFrames(2);
        EXPECT_EQ(differingPixels(before, pixels()), 0);
        EXPECT_FALSE(hidden->getVisible());
        // The store lets unused pictures go at the next frame that shows a change.
        auto* change = image({"r"}, {0, 0, 1, 1});
        runFrames();
        change->destroy();
        if (withBackground) {
            const ResImage again(backgroundName);
            EXPECT_NE(again.picture()->texture->paint, nullptr) << "the background's texture was kept";
        }
        root->destroy();
        under->destroy();
    }
}

/// In a window, the frame that puts layers drawn texel for pixel over an opaque one into their picture draws
/// none of them again, since the screen shows the same pixels, but only what else changed. The picture is
/// made a step in each frame, that one and the next, and a box drawn meanwhile draws the layers' items in its
/// place; once it is made, the layers' own pictures can go, and a change over it draws only its own box. A
/// stretched layer may meet the pixels otherwise in the picture, whose rows run the other way, and what shows
/// under a clear layer is blended in another order: their picture is made at once, and the screen drawn again
/// from it.
TEST_F(StillLayers, TakeTheirPlaceInAWindowWithoutDrawingAgainWhatTheyShowTexelForPixel)
{
    restart({.window = true});
    platform::Renderer& renderer = services().renderer();
    const auto show = [&] {
        runFrames();
        renderer.present();
    };
    struct Case {
        std::string name;
        char rightHalf;
        Rect table;
        bool drawnAgain;
    };
    for (const auto& [name, rightHalf, place, drawnAgain] :
        {Case{"texel for pixel", 'w', {120, 60, 5, 3}, false},
            Case{"stretched", 'w', {120, 60, 501, 301}, true},
            Case{"over a clear half", '.', {120, 60, 5, 3}, true}}) {
        SCOPED_TRACE(name);
        auto* root = create<DrawingEmpty>();
        root->setSize(1280, 720);
        const std::string backgroundName =
            paint(std::vector<std::string>(720, std::string(640, 'b') + std::string(640, rightHalf)));
        auto* background = create<DrawingImage>(ResImage(backgroundName, {}, kFilterNearest))->addTo(root);
        background->setSize(1280, 720);
        auto* table = image({".rrr.", "rgggr", ".rrr."}, place)->addTo(root);
        // Over the table's edge, and partly clear.
        auto* change = image({"g.", ".g"}, {122, 59, 4, 4})->addTo(root);
        show();
        const platform::Bitmap changed = pixels();
        change->setVisible(false);
        show();
        const platform::Bitmap before = pixels();
        const int64_t drawn = renderer.stats().framesDrawn;
        const std::weak_ptr<platform::Texture> ownPicture =
            background->sceneNode().state().images.at(0).picture->texture;

        // With a change over the table in the same frame.
        const DrawingImage* picture = drawAsOnePicture(*root, std::array<DrawingBase*, 2>{background, table});
        const auto& texture = picture->sceneNode().state().images.at(0).picture->texture;
        change->setVisible(true);
        show();
        EXPECT_EQ(renderer.stats().framesDrawn, drawn + 1);
        EXPECT_EQ(renderer.stats().damagedPixels < 100, !drawnAgain);
        EXPECT_EQ(texture->recording == nullptr, drawnAgain) << "made in one step";
        if (drawnAgain) {
            root->destroy();
            continue;
        }
        show();
        EXPECT_EQ(texture->recording, nullptr) << "the picture was not made";
        EXPECT_EQ(renderer.stats().framesDrawn, drawn + 1);
        EXPECT_EQ(differingPixels(changed, pixels()), 0);
        change->setVisible(false);
        show();
        EXPECT_EQ(renderer.stats().framesDrawn, drawn + 2);
        EXPECT_LT(renderer.stats().damagedPixels, 100);
        EXPECT_EQ(differingPixels(before, pixels()), 0);
        EXPECT_TRUE(ownPicture.expired()) << "the background's own picture was kept";
        root->destroy();
    }
}

} // namespace
} // namespace gamehall
