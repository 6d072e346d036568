// The bake leaves the clear border out of a picture's file; the game must still draw it as the whole.
#include "bake/Atlas.h"
#include "bake/Canvas.h"
#include "bake/Oven.h"
#include "bake/Sources.h"
#include "platform/render/Bitmap.h"
#include "platform/render/PictureHeader.h"
#include "platform/render/PictureStore.h"
#include "platform/render/Program.h"
#include "platform/render/Renderer.h"
#include "platform/render/Scene.h"
#include "platform/render/SceneNode.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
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

    struct Moved {
        Bitmap frame;
        int64_t drawnAgain = 0;
    };
    /// The picture drawn with `blend` over an opaque ground, then moved: the frame drawn again in parts, and
    /// how many pixels that took.
    Moved moved(bool cropped, Blend blend)
    {
        platform::Renderer renderer(
            {.screen = {80, 64}, .findPicture = [&](const std::string&, int) {
                 return platform::PictureFile{cropped ? croppedFile(1) : wholeFile(1), 1};
             }});
        const Rect screen{0, 0, 80, 64};
        const auto paintGround = [] {
            Bitmap ground(80, 64);
            for (int y = 0; y < ground.height; ++y) {
                for (int x = 0; x < ground.width; ++x)
                    ground.at(x, y) = {static_cast<uint8_t>(3 * x), static_cast<uint8_t>(4 * y), 150, 255};
            }
            return ground;
        };
        platform::SceneNode ground(renderer.scene());
        ground.setParent(&renderer.scene().root());
        ground.edit().size = screen.size();
        ground.edit().images[0].picture = std::make_shared<platform::Picture>(platform::Picture{
            .texture = std::make_shared<platform::Texture>(platform::Texture{80, 64, paintGround}),
            .extent = screen,
            .frame = screen});
        const auto picture =
            std::make_shared<platform::Picture>(renderer.pictures().load("a/spot.png", std::nullopt, 1));
        platform::SceneNode node(renderer.scene());
        node.setParent(&renderer.scene().root());
        node.edit().size = picture->frame.size();
        node.edit().forcedMatrix = std::array{1.2, 0.0, 0.0, 1.2, 3.0, 2.0};
        node.edit().images[0].picture = picture;
        node.edit().blend = blend;
        renderer.update();
        renderer.readPixels();
        node.edit().forcedMatrix = std::array{1.2, 0.0, 0.0, 1.2, 11.5, 14.0};
        renderer.update();
        Bitmap frame = renderer.readPixels();
        return {std::move(frame), renderer.stats().damagedPixels};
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

TEST_F(CroppedPicture, IsDrawnAgainOnlyOverItsFileWhereNothingElseChanges)
{
    // Laid over what is there, added to it, and multiplied with it, which makes the clear border black.
    const Blend blends[] = {
        {}, {BlendFactor::One, BlendFactor::One}, {BlendFactor::DstColor, BlendFactor::Zero}};
    for (const Blend& blend : blends) {
        const Moved whole = moved(false, blend);
        const Moved cropped = moved(true, blend);
        int most = 0;
        for (size_t i = 0; i < whole.frame.pixels.size(); ++i) {
            const auto& [b, g, r, a] = whole.frame.pixels[i];
            const auto& [b2, g2, r2, a2] = cropped.frame.pixels[i];
            most = std::max({most, std::abs(b - b2), std::abs(g - g2), std::abs(r - r2), std::abs(a - a2)});
        }
        const auto name = fmt::format(
            "blend {:x} {:x}", static_cast<int>(blend.source), static_cast<int>(blend.destination));
        EXPECT_LE(most, 2) << name;
        if (blend.destination == BlendFactor::Zero)
            EXPECT_EQ(cropped.drawnAgain, whole.drawnAgain) << name;
        else
            EXPECT_LT(cropped.drawnAgain, whole.drawnAgain * 3 / 4) << name;
    }
}

/// A sheet's PNG holds only its frames' ink, packed; each frame, the whole sheet and a frame drawn through an
/// effect must still look as they do on the whole atlas.
struct PackedSheet : testing::Test {
    PackedSheet()
    {
        create_directories(m_art / "sheets/t/pin");
        // Two frames of one size with their ink in different corners, and one with ink along its edges.
        const auto write = [&](const std::string& name, const std::string& body, int width, int height) {
            writeFile(m_art / "sheets/t/pin" / (name + ".svg"),
                fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)",
                    width, height, body));
        };
        write("a", R"(<circle cx="9.3" cy="8" r="5.2" fill="#c33"/>)", 60, 44);
        write(
            "b", R"(<rect x="38" y="25.5" width="17" height="13.3" fill="#2a6" fill-opacity=".7"/>)", 60, 44);
        write("c",
            R"(<rect x=".5" y=".5" width="23" height="15" fill="none" stroke="#36c" stroke-width="1"/>)", 24,
            16);
        write("d", "", 40, 40);
        const Sources sources = readSources(m_art);
        bake(sources, {m_assets, std::nullopt});
        const Atlas atlas(sources.sheets.at("t/pin"));
        for (const int scale : {1, 2})
            atlas.save(wholeFile(scale), scale);
        const auto table = nlohmann::json::parse(readFile(m_assets / "sheets/t/pin.json"));
        for (const auto& [name, entry] : table.items())
            m_frames[name] = Rect{entry["x"].get<double>(), entry["y"].get<double>(),
                entry["width"].get<double>(), entry["height"].get<double>()};
    }
    ~PackedSheet() override { remove_all(m_root); }

    Path packedFile(int scale) const { return m_assets / fmt::format("images/{}x/t/pin.png", scale); }
    Path wholeFile(int scale) const { return m_root / fmt::format("whole@{}x.png", scale); }

    enum class Way { Plain, ThroughAnEffect, AsANineGrid };

    /// The frame (or the whole sheet) drawn alone at (x, y), `scale` screen pixels to a layout unit: as it
    /// is, through an effect program, or as a nine-grid stretched to more than its size.
    Bitmap drawn(bool packed, std::optional<Rect> frame, double scale, double x, double y, Way way)
    {
        const int density = scale > 1 ? 2 : 1;
        platform::Renderer renderer(
            {.screen = {200, 160}, .findPicture = [&](const std::string&, int) {
                 return platform::PictureFile{packed ? packedFile(density) : wholeFile(density), density};
             }});
        const auto picture =
            std::make_shared<platform::Picture>(renderer.pictures().load("t/pin.png", frame, scale));
        platform::SceneNode node(renderer.scene());
        node.setParent(&renderer.scene().root());
        node.edit().size = picture->frame.size();
        if (way == Way::AsANineGrid) {
            node.edit().size = {picture->frame.width * 1.6, picture->frame.height * 1.3};
            node.edit().grid = platform::NineGrid{{9, 7, 6, 5}, Insets{9, 7, 6, 5} * scale};
        }
        node.edit().forcedMatrix = std::array{scale, 0.0, 0.0, scale, x, y};
        node.edit().images[0].picture = picture;
        if (way == Way::ThroughAnEffect)
            node.edit().program = std::make_shared<ProgramDefinition>(ProgramDefinition{"plain",
                "uniform mat4 u_mvp_matrix; attribute vec2 a_position; attribute vec2 a_tex_coord; varying "
                "vec2 "
                "v; void main() { gl_Position = u_mvp_matrix * vec4(a_position, 0.0, 1.0); v = a_tex_coord; "
                "}",
                "precision mediump float; uniform sampler2D texture0; varying vec2 v; void main() { "
                "gl_FragColor = texture2D(texture0, v); }",
                {}});
        renderer.update();
        return renderer.readPixels();
    }

    const Path m_root = std::filesystem::temp_directory_path() / fmt::format("gamehall-pack-{}", getpid());
    const Path m_art = m_root / "art";
    const Path m_assets = m_root / "assets";
    std::map<std::string, Rect> m_frames;
};

TEST_F(PackedSheet, HoldsOnlyItsFramesInkAndDrawsEachAsTheWholeAtlasDoes)
{
    for (const int scale : {1, 2}) {
        const auto packed = platform::readPictureHeader(packedFile(scale));
        ASSERT_TRUE(packed);
        EXPECT_EQ(packed->packedFrames.size(), 4U) << scale;
        EXPECT_LT(packed->width * packed->height, packed->wholeWidth * packed->wholeHeight / 2) << scale;
    }

    std::vector<std::pair<std::string, std::optional<Rect>>> shown{{"the whole sheet", std::nullopt}};
    for (const auto& [name, frame] : m_frames)
        shown.emplace_back(name, frame);
    const std::tuple<double, double, double> placings[] = {
        {1, 3, 2}, {1, 7.5, 4.25}, {1.5, 3, 3}, {1.5, 2.5, 1.5}};
    for (const auto& [name, frame] : shown) {
        for (const auto& [scale, x, y] : placings) {
            for (const Way way : {Way::Plain, Way::ThroughAnEffect, Way::AsANineGrid}) {
                const Bitmap whole = drawn(false, frame, scale, x, y, way);
                const Bitmap packed = drawn(true, frame, scale, x, y, way);
                int inked = 0;
                int most = 0;
                for (size_t i = 0; i < whole.pixels.size(); ++i) {
                    const auto& [b, g, r, a] = whole.pixels[i];
                    const auto& [b2, g2, r2, a2] = packed.pixels[i];
                    inked += r > 0 || g > 0 || b > 0;
                    most = std::max(
                        {most, std::abs(b - b2), std::abs(g - g2), std::abs(r - r2), std::abs(a - a2)});
                }
                const auto placing =
                    fmt::format("{} at scale {} at {},{}, way {}", name, scale, x, y, static_cast<int>(way));
                EXPECT_EQ(inked > 20, name != "d.png") << placing;
                EXPECT_LE(most, 2) << placing;
                if (most > 2 && name == "a.png") {
                    packed.savePng("/tmp/dbg_packed.png");
                }
            }
        }
    }
}

} // namespace
} // namespace gamehall::art
