// The bake leaves the clear border out of a picture's file; the game must still draw it as the whole.
#include "bake/Canvas.h"
#include "bake/Oven.h"
#include "bake/Sources.h"
#include "platform/render/Bitmap.h"
#include "platform/render/PictureHeader.h"
#include "platform/render/PictureStore.h"
#include "platform/render/Renderer.h"
#include "platform/render/Scene.h"
#include "platform/render/SceneNode.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace gamehall::art {
namespace {

using platform::Bitmap;

struct CroppedPicture : testing::Test {
    CroppedPicture()
    {
        create_directories(m_art / "images/a");
        // A spot off the centre, and a faint bar that reaches the right edge, on a clear 40x30.
        writeFile(
            m_art / "images/a/spot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">
            <circle cx="17.3" cy="11" r="5.2" fill="#c33"/>
            <rect x="21" y="17.5" width="19" height="3.3" fill="#2a6" fill-opacity=".6"/></svg>)");
        const Sources sources = readSources(m_art);
        bake(sources, {m_assets, std::nullopt});
        // The same picture as the bake would write it without cropping.
        const Picture& picture = sources.pictures.at("a/spot.png");
        for (const int scale : {1, 2}) {
            Canvas canvas(picture.width, picture.height, scale);
            canvas.draw(picture, 0, 0);
            canvas.save(wholeFile(scale), Canvas::Border::Kept);
        }
    }
    ~CroppedPicture() override { remove_all(m_root); }

    Path croppedFile(int scale) const { return m_assets / fmt::format("images/{}x/a/spot.png", scale); }
    Path wholeFile(int scale) const { return m_root / fmt::format("whole@{}x.png", scale); }

    /// The picture drawn alone at (x, y) of the screen, `scale` screen pixels to a layout unit, and `stretch`
    /// times its own size.
    Bitmap drawn(bool cropped, double scale, double x, double y, double stretch)
    {
        const int density = scale > 1 ? 2 : 1;
        platform::Renderer renderer(
            {.screen = {80, 64}, .findPicture = [&](const std::string&, int) {
                 return platform::PictureFile{cropped ? croppedFile(density) : wholeFile(density), density};
             }});
        const auto picture =
            std::make_shared<platform::Picture>(renderer.pictures().load("a/spot.png", std::nullopt, scale));
        platform::SceneNode node(renderer.scene());
        node.setParent(&renderer.scene().root());
        node.edit().size = picture->frame.size();
        node.edit().forcedMatrix = std::array{scale * stretch, 0.0, 0.0, scale * stretch, x, y};
        node.edit().images[0].picture = picture;
        renderer.update();
        return renderer.readPixels();
    }

    const Path m_root = std::filesystem::temp_directory_path() / fmt::format("gamehall-crop-{}", getpid());
    const Path m_art = m_root / "art";
    const Path m_assets = m_root / "assets";
};

TEST_F(CroppedPicture, HoldsOnlyItsInkAndDrawsAsTheWholeDoes)
{
    for (const int scale : {1, 2}) {
        const auto cropped = platform::readPictureHeader(croppedFile(scale));
        ASSERT_TRUE(cropped);
        EXPECT_TRUE(cropped->isCropped());
        EXPECT_EQ(std::pair(cropped->wholeWidth, cropped->wholeHeight), std::pair(40 * scale, 30 * scale));
        EXPECT_LT(cropped->width * cropped->height, 40 * 30 * scale * scale * 3 / 4) << scale;
        EXPECT_FALSE(platform::readPictureHeader(wholeFile(scale))->isCropped());
    }

    // On pixels of its own, moved between them, at the next screen's scale, enlarged, and shrunk so far that
    // it is sampled from a smaller level.
    const std::tuple<double, double, double, double> placings[] = {{1, 3, 2, 1}, {1, 7.5, 4.25, 1},
        {1.5, 3, 3, 1}, {1.5, 2.5, 1.5, 1}, {1, 1, 1, 1.3}, {1.5, 4, 2, 1.2}, {1, 4, 2, 0.45}};
    for (const auto& [scale, x, y, stretch] : placings) {
        const Bitmap whole = drawn(false, scale, x, y, stretch);
        const Bitmap cropped = drawn(true, scale, x, y, stretch);
        int inked = 0;
        int most = 0;
        for (size_t i = 0; i < whole.pixels.size(); ++i) {
            const auto& [b, g, r, a] = whole.pixels[i];
            const auto& [b2, g2, r2, a2] = cropped.pixels[i];
            inked += r > 0 || g > 0;
            most = std::max({most, std::abs(b - b2), std::abs(g - g2), std::abs(r - r2), std::abs(a - a2)});
        }
        const auto placing = fmt::format("scale {} at {},{} stretched {}", scale, x, y, stretch);
        EXPECT_GT(inked, 20) << placing;
        // Texture coordinates that are worked out from another origin may round the other way.
        EXPECT_LE(most, 2) << placing;
    }
}

} // namespace
} // namespace gamehall::art
