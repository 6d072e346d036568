#include "VeskEngine/core/StillLayers.h"
#include "VeskEngine/core/DrawingEmpty.h"
#include "VeskEngine/core/ResImage.h"
#include "platform/render/Picture.h"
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

} // namespace
} // namespace gamehall
