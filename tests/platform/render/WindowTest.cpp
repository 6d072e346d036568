#include "platform/render/Window.h"

#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Scene.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <SDL.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include <gtest/gtest.h>

namespace gamehall::platform {
namespace {

template <class Input>
std::optional<Input> send(Window& window, SDL_Event event)
{
    SDL_PushEvent(&event);
    std::optional<Input> last;
    while (const auto input = window.pollEvent())
        last = std::get<Input>(*input);
    return last;
}

TEST(Window, OpensWhileTheCallerGoesOnAndRunsWhatWaitsForItWithItsContext)
{
    Window window({.width = 64, .height = 36});
    EXPECT_EQ(window.screenSize(), (Size{64, 36}));
    std::string drawnBy;
    window.prepare([&] {
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        drawnBy = name ? name : "";
    });
    window.finishOpening();
    EXPECT_TRUE(window.isOpen());
    EXPECT_FALSE(drawnBy.empty()) << "the work had a context";
    EXPECT_NE(glGetString(GL_RENDERER), nullptr) << "and the context is current here now";
    // Once the window is open, the work is done at once.
    bool done = false;
    window.prepare([&] { done = glGetString(GL_RENDERER) != nullptr; });
    EXPECT_TRUE(done);
}

TEST(Window, OpensForItsEventsThoughNoWorkIsGivenToIt)
{
    using namespace std::chrono_literals;
    Window window({.width = 64, .height = 36});
    SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_LEFT}}};
    SDL_PushEvent(&event);
    std::optional<InputEvent> input;
    for (const auto end = std::chrono::steady_clock::now() + 10s;
         !input && std::chrono::steady_clock::now() < end;)
        input = window.pollEvent();
    ASSERT_TRUE(input) << "the window never opened";
    EXPECT_EQ(std::get<KeyInput>(*input).code, 37);
}

TEST(Window, WhatTheWorkForTheOpenWindowThrowsEndsItsOpening)
{
    Window window({.width = 64, .height = 36});
    const auto openWithFailingWork = [&] {
        window.prepare([] { throw GraphicsError("no frame of this size"); });
        window.finishOpening();
    };
    EXPECT_THROW(openWithFailingWork(), GraphicsError);
    EXPECT_THROW(window.finishOpening(), GraphicsError) << "nor can it be drawn into later";
}

TEST(Window, TheKeysOfARemoteArriveAsDesktopCodesAndTheMouseAsAFinger)
{
    Window window({.width = 64, .height = 36});
    window.finishOpening();
    const std::pair<SDL_Keycode, int> keys[] = {{SDLK_AC_BACK, 81}, {SDLK_q, 81}, {SDLK_ESCAPE, 27},
        {SDLK_MENU, 32}, {SDLK_SELECT, 13}, {SDLK_LEFT, 37}, {SDLK_DOWN, 40}, {SDLK_VOLUMEUP, 187},
        {SDLK_F5, 0}};
    for (const auto& [key, code] : keys) {
        const auto input = send<KeyInput>(window, {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}});
        EXPECT_EQ(input.value_or(KeyInput{}).code, code) << SDL_GetKeyName(key);
    }

    EXPECT_FALSE(send<TouchInput>(window, {.motion = {.type = SDL_MOUSEMOTION}}));
    const auto up = send<TouchInput>(
        window, {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 5, .y = 7}});
    ASSERT_TRUE(up);
    EXPECT_EQ(up->action, kFingerUp);
    EXPECT_EQ(up->position, (Point{5, 7}));
}

TEST(Window, WhileTextIsTypedTheRemotesBackHasACodeOfItsOwnAndCtrlVPastes)
{
    Window window({.width = 64, .height = 36});
    window.finishOpening();
    window.setTextInput(true);
    const auto back = send<KeyInput>(window, {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_AC_BACK}}});
    EXPECT_EQ(back.value_or(KeyInput{}).code, kDesktopBrowserBack);
    EXPECT_EQ(send<KeyInput>(window, {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}})->code,
        kDesktopEscape);

    ASSERT_EQ(SDL_SetClipboardText("GIFT-2026"), 0);
    const SDL_Event paste{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}};
    EXPECT_EQ(send<TextInput>(window, paste).value_or(TextInput{}).text, "GIFT-2026");

    window.setTextInput(false);
    EXPECT_EQ(send<KeyInput>(window, {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_AC_BACK}}})->code,
        kDesktopQ);
}

/// A window whose top left corner shows a bitmap.
struct WindowPixels : testing::Test {
    WindowPixels() { window.finishOpening(); }

    void show(const Bitmap& bitmap)
    {
        const Rect extent{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
        const Texture texture{bitmap.width, bitmap.height, [bitmap] { return bitmap; }};
        topLeft.setParent(&renderer.scene().root());
        topLeft.edit().size = {10, 10};
        topLeft.edit().images[0].picture =
            std::make_shared<Picture>(Picture{std::make_shared<Texture>(texture), extent, extent});
        renderer.present();
    }

    /// An offscreen window keeps its pixels through the swap. OpenGL counts rows from the bottom.
    static int redAt(int x, int row)
    {
        std::array<uint8_t, 4> pixel{};
        glReadPixels(x, row, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel[0];
    }

    /// What the window's buffer holds, in the rows of the frame.
    static Pixel shownAt(int x, int y)
    {
        std::array<uint8_t, 4> pixel{};
        glReadPixels(x, 35 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return {.b = pixel[2], .g = pixel[1], .r = pixel[0], .a = pixel[3]};
    }

    /// A square of the frame's red pictures, in the rows of the frame.
    struct Square {
        int x, y, width, height;
    };

    /// The pixels of the window's buffer that are not red where the squares are and black elsewhere. The
    /// buffer is read itself: a frame drawn straight into the window is what `readPixels` reads too.
    static int pixelsUnlike(std::initializer_list<Square> red)
    {
        std::vector<uint8_t> shown(64 * 36 * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, 64, 36, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
        int wrong = 0;
        for (int y = 0; y < 36; ++y) {
            for (int x = 0; x < 64; ++x) {
                const bool inside = std::ranges::any_of(red, [x, y](const Square& square) {
                    return x >= square.x && x < square.x + square.width && y >= square.y
                        && y < square.y + square.height;
                });
                wrong += shown[((35 - y) * 64 + x) * 4] != (inside ? 255 : 0);
            }
        }
        return wrong;
    }

    static constexpr Pixel kRed{.r = 255, .a = 255};
    Window window{{.width = 64, .height = 36}};
    Renderer renderer{{.screen = window.screenSize(), .window = &window}};
    SceneNode topLeft{renderer.scene()};
};

TEST_F(WindowPixels, ShowTheFrameTheRightWayUp)
{
    show(Bitmap(1, 1, kRed));
    EXPECT_EQ(redAt(5, 30), 255);
    EXPECT_EQ(redAt(5, 5), 0);
}

/// A large picture that another thread is still decoding when its frame comes is put first in that thread's
/// queue, and the frame makes its texture meanwhile: it shows the pixels that it would have shown otherwise,
/// and one that comes out of another size, such as the placeholder of a damaged file, shows as it is. The
/// frame takes them in the order in which they are decoded, whatever their size, each into its own texture.
TEST_F(WindowPixels, ShowPicturesThatWereStillBeingDecodedWhenTheFrameCame)
{
    constexpr int kSide = 256;
    constexpr Pixel kBlue{.b = 255, .a = 255};
    constexpr Pixel kGreen{.g = 255, .a = 255};
    Bitmap halves(kSide, kSide, kRed);
    for (int y = 0; y < kSide; ++y)
        std::fill_n(&halves.at(kSide / 2, y), kSide / 2, kBlue);
    int hurried = 0;
    std::vector<int> taken;
    const auto decoding = [&](int side, std::function<Bitmap()> paint, bool decodedFirst) {
        auto texture =
            std::make_shared<Texture>(Texture{side, side, [&taken, side, paint = std::move(paint)] {
                                                  taken.push_back(side);
                                                  return paint();
                                              }});
        // Still being decoded as the frame comes; the larger is done by the time the frame looks again.
        texture->ready = [&taken, decodedFirst] { return decodedFirst && !taken.empty(); };
        texture->hurry = [&hurried] { ++hurried; };
        return texture;
    };
    // Shown at their own size, and so without smaller levels: the middle of them.
    constexpr int kShown = 20;
    const auto middleOf = [](int side) {
        return Rect{side / 2.0 - kShown / 2.0, side / 2.0 - 18, kShown, 36};
    };
    constexpr int kLarger = 2 * kSide;
    constexpr Pixel kCyan{.b = 255, .g = 255, .a = 255};
    Bitmap larger(kLarger, kLarger, kCyan);
    std::vector<std::unique_ptr<SceneNode>> nodes;
    for (const auto& [texture, side] : {std::pair(decoding(
                                                      kSide, [&] { return halves; }, false),
                                            kSide),
             std::pair(decoding(
                           kSide, [&] { return Bitmap(64, 64, kGreen); }, false),
                 kSide),
             std::pair(decoding(
                           kLarger, [&] { return larger; }, true),
                 kLarger)}) {
        auto& node = *nodes.emplace_back(std::make_unique<SceneNode>(renderer.scene()));
        node.setParent(&renderer.scene().root());
        node.edit().position = {static_cast<double>(kShown * (nodes.size() - 1)), 0};
        node.edit().size = {kShown, 36};
        const Rect whole{0, 0, static_cast<double>(side), static_cast<double>(side)};
        node.edit().images[0].picture = std::make_shared<Picture>(Picture{texture, whole, middleOf(side)});
    }
    renderer.present();
    EXPECT_EQ(hurried, 3);
    EXPECT_EQ(taken, (std::vector{kSide, kLarger, kSide}));
    const Bitmap frame = renderer.readPixels();
    EXPECT_EQ(frame.at(4, 18), kRed);
    EXPECT_EQ(frame.at(16, 18), kBlue);
    EXPECT_EQ(frame.at(30, 18), kGreen);
    EXPECT_EQ(frame.at(50, 18), kCyan);
}

/// While the frame waits for a large picture that is still being decoded, what lies under it is drawn
/// already; what lies over it comes after it, once, and neither the picture nor what it lets through is
/// cleared again.
TEST_F(WindowPixels, DrawWhatLiesUnderAPictureThatIsStillBeingDecodedWhileTheFrameWaitsForIt)
{
    constexpr int kSide = 256;
    constexpr Pixel kGreen{.g = 255, .a = 255};
    const auto place = [&](SceneNode& node, double left, double width, std::shared_ptr<Texture> texture,
                           Rect frame) {
        node.setParent(&renderer.scene().root());
        node.edit().position = {left, 0};
        node.edit().size = {width, 36};
        const Rect whole{0, 0, static_cast<double>(texture->width), static_cast<double>(texture->height)};
        node.edit().images[0].picture = std::make_shared<Picture>(Picture{std::move(texture), whole, frame});
    };
    const auto plain = [](Pixel color) {
        return std::make_shared<Texture>(Texture{1, 1, [color] { return Bitmap(1, 1, color); }});
    };
    const Rect pixel{0, 0, 1, 1};
    SceneNode under(renderer.scene());
    place(under, 0, 52, plain(kGreen), pixel);

    // Red on its left, clear on its right.
    Bitmap halves(kSide, kSide, kRed);
    for (int y = 0; y < kSide; ++y)
        std::fill_n(&halves.at(kSide / 2, y), kSide / 2, Pixel{});
    std::optional<Pixel> underMeanwhile;
    const auto paint = [&] {
        underMeanwhile = shownAt(4, 18);
        return halves;
    };
    auto decoding = std::make_shared<Texture>(Texture{kSide, kSide, paint});
    decoding->ready = [] { return false; };
    decoding->hurry = [] {};
    SceneNode middle(renderer.scene());
    place(middle, 16, 32, decoding, Rect{kSide / 2.0 - 16, kSide / 2.0 - 18, 32, 36});
    // Half clear, where the picture lets the green through.
    SceneNode over(renderer.scene());
    place(over, 40, 4, plain({.b = 128, .a = 128}), pixel);

    renderer.present();
    EXPECT_EQ(underMeanwhile, kGreen);
    EXPECT_EQ(shownAt(4, 18), kGreen);
    EXPECT_EQ(shownAt(20, 18), kRed);
    EXPECT_EQ(shownAt(36, 18), kGreen);
    // Blended once, which drawing it ahead of its turn would have done twice.
    const Pixel halfBlue = shownAt(42, 18);
    EXPECT_EQ(halfBlue.b, 128);
    EXPECT_NEAR(halfBlue.g, 127, 1);
}

/// The textures of a screen that goes take the pictures of the same size of the screen that comes in the same
/// frame: each shows its new pixels, whether it was decoded by then or not, and one that lets through what
/// lies under it does so though the one before hid it.
TEST_F(WindowPixels, ShowTheNextScreensPicturesInTheTexturesOfTheLastOnes)
{
    constexpr int kSide = 256;
    constexpr Pixel kGreen{.g = 255, .a = 255};
    constexpr Pixel kClear{};
    const Rect whole{0, 0, kSide, kSide};
    const Rect middle{kSide / 2 - 16, kSide / 2 - 18, 32, 36};
    SceneNode under(renderer.scene());
    under.setParent(&renderer.scene().root());
    under.edit().size = {64, 36};
    const Rect pixel{0, 0, 1, 1};
    under.edit().images[0].picture = std::make_shared<Picture>(Picture{
        std::make_shared<Texture>(Texture{1, 1, [=] { return Bitmap(1, 1, kGreen); }}), pixel, pixel});
    std::array<std::unique_ptr<SceneNode>, 2> nodes;
    for (auto& node : nodes)
        node = std::make_unique<SceneNode>(renderer.scene());
    const auto showInTurn = [&](std::array<Pixel, 2> colors, bool decoded) {
        for (size_t each = 0; each < nodes.size(); ++each) {
            auto texture = std::make_shared<Texture>(
                Texture{kSide, kSide, [color = colors.at(each)] { return Bitmap(kSide, kSide, color); }});
            texture->ready = [decoded] { return decoded; };
            texture->hurry = [] {};
            SceneNode& node = *nodes.at(each);
            node.setParent(&renderer.scene().root());
            node.edit().position = {32.0 * static_cast<double>(each), 0};
            node.edit().size = {32, 36};
            node.edit().images[0].picture = std::make_shared<Picture>(Picture{texture, whole, middle});
        }
        renderer.present();
        return renderer.readPixels();
    };
    for (const bool decoded : {true, false}) {
        SCOPED_TRACE(decoded ? "decoded" : "still being decoded");
        const Bitmap before = showInTurn({kRed, kRed}, decoded);
        EXPECT_EQ(before.at(8, 18), kRed);
        const Bitmap after = showInTurn({kClear, kRed}, decoded);
        EXPECT_EQ(after.at(8, 18), kGreen);
        EXPECT_EQ(after.at(48, 18), kRed);
    }
}

/// A texture made ahead for a large picture of a screen yet to come is taken over by the first picture of its
/// size, whether it is decoded by then or not, and shows that picture's pixels. None is made for a small
/// picture, nor for a size of which the GPU holds a texture in use.
TEST_F(WindowPixels, GiveTheTexturesMadeAheadToTheFirstPicturesOfTheirSize)
{
    constexpr int kSide = 256;
    constexpr int64_t kBytes = int64_t{kSide} * kSide * 4;
    constexpr Pixel kGreen{.g = 255, .a = 255};
    show(Bitmap(1, 1, kGreen));
    topLeft.edit().size = {64, 36};
    renderer.present();
    const int64_t before = renderer.stats().textureBytes;
    // Red on its left, clear on its right.
    Bitmap halves(kSide, kSide, kRed);
    for (int y = 0; y < kSide; ++y)
        std::fill_n(&halves.at(kSide / 2, y), kSide / 2, Pixel{});
    const Rect whole{0, 0, kSide, kSide};
    for (const bool decoded : {true, false}) {
        SCOPED_TRACE(decoded ? "decoded" : "still being decoded");
        renderer.makeRoomsAhead({{kSide, kSide}, {kSide / 4, kSide / 4}});
        renderer.present();
        renderer.present();
        EXPECT_EQ(renderer.stats().textureBytes, before + kBytes);

        auto texture = std::make_shared<Texture>(Texture{kSide, kSide, [&halves] { return halves; }});
        texture->ready = [decoded] { return decoded; };
        texture->hurry = [] {};
        SceneNode node(renderer.scene());
        node.setParent(&renderer.scene().root());
        node.edit().size = {64, 36};
        node.edit().images[0].picture =
            std::make_shared<Picture>(Picture{texture, whole, Rect{kSide / 2.0 - 32, 0, 64, 36}});
        renderer.present();
        EXPECT_EQ(renderer.stats().textureBytes, before + kBytes) << "the picture took it over";
        const Bitmap frame = renderer.readPixels();
        EXPECT_EQ(frame.at(8, 18), kRed);
        EXPECT_EQ(frame.at(56, 18), kGreen);

        renderer.makeRoomsAhead({{kSide, kSide}});
        renderer.present();
        EXPECT_EQ(renderer.stats().textureBytes, before + kBytes) << "one of its size is in use";
    }
}

TEST_F(WindowPixels, ShowAPictureThatIsTooLargeForTheDriver)
{
    GLint longestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
    Bitmap bitmap(longestSide + 1, 1, {.a = 255});
    std::fill_n(bitmap.pixels.begin(), longestSide / 2, kRed);
    show(bitmap);
    EXPECT_EQ(redAt(2, 30), 255);
    EXPECT_EQ(redAt(8, 30), 0);
}

/// The window shows only the boxes that changed, so what it holds must still be the whole frame.
TEST_F(WindowPixels, KeepTheWholeFrameWhileOnlyChangesAreShown)
{
    show(Bitmap(1, 1, kRed));
    // An offscreen window keeps its buffer and has alpha in it, so the frame is drawn straight into it.
    EXPECT_TRUE(renderer.stats().drawsInWindow);
    SceneNode other{renderer.scene()};
    other.setParent(&renderer.scene().root());
    other.edit().size = {6, 4};
    other.edit().images[0].picture = topLeft.state().images.at(0).picture;
    // Moves that uncover what the last frames drew, and a part that comes and goes.
    const Point steps[] = {{20, 3}, {40, 20}, {41, 21}, {0, 0}, {50, 10}};
    for (int step = 0; step < std::ssize(steps); ++step) {
        topLeft.edit().position = steps[step];
        other.edit().position = {static_cast<double>(step * 7), 30};
        other.edit().visible = step % 2 == 0;
        renderer.present();
        const Square moved{static_cast<int>(steps[step].x), static_cast<int>(steps[step].y), 10, 10};
        const Square comes{step * 7, 30, step % 2 == 0 ? 6 : 0, 4};
        EXPECT_EQ(pixelsUnlike({moved, comes}), 0) << "after step " << step;
    }
}

/// Changes far apart give a frame of several boxes, which the software rasteriser draws in parts: each of
/// them reaches the window.
TEST(Window, ShowsEachOfTheFarApartChangesOfAFrame)
{
    Window window({.width = 640, .height = 360});
    window.finishOpening();
    Renderer renderer{{.screen = window.screenSize(), .window = &window}};
    const auto pictureOf = [](Pixel pixel) {
        const auto texture =
            std::make_shared<Texture>(Texture{1, 1, [pixel] { return Bitmap(1, 1, pixel); }});
        return std::make_shared<Picture>(Picture{texture, {0, 0, 1, 1}, {0, 0, 1, 1}});
    };
    const auto red = pictureOf({.r = 255, .a = 255});
    const auto green = pictureOf({.g = 255, .a = 255});
    const Point places[] = {{10, 10}, {300, 10}, {600, 10}, {10, 320}, {300, 320}, {600, 320}};
    std::vector<std::unique_ptr<SceneNode>> nodes;
    for (const Point& place : places) {
        auto& node = *nodes.emplace_back(std::make_unique<SceneNode>(renderer.scene()));
        node.setParent(&renderer.scene().root());
        node.edit().position = place;
        node.edit().size = {20, 20};
        node.edit().images[0].picture = red;
    }
    renderer.present();
    for (auto& node : nodes)
        node->edit().images[0].picture = green;
    renderer.present();
    ASSERT_TRUE(renderer.stats().drawsInWindow);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (const Point& place : places) {
        std::array<uint8_t, 4> pixel{};
        // The window's rows go up.
        glReadPixels(static_cast<int>(place.x) + 10, 349 - static_cast<int>(place.y), 1, 1, GL_RGBA,
            GL_UNSIGNED_BYTE, pixel.data());
        EXPECT_EQ(pixel[1], 255) << "at " << place.x << ", " << place.y;
    }
}

/// The window's buffer has no stencil, so while something is masked the frame is drawn apart and copied.
TEST_F(WindowPixels, GoThroughAFrameOfTheirOwnWhileAMaskIsShownAndBackAfter)
{
    show(Bitmap(1, 1, kRed));
    auto mask = std::make_shared<SceneNode>(renderer.scene());
    mask->setParent(&renderer.scene().root());
    mask->edit().size = {4, 4};
    mask->edit().images[0].picture = topLeft.state().images.at(0).picture;
    SceneNode masked{renderer.scene()};
    masked.setParent(&renderer.scene().root());
    masked.edit().size = {30, 30};
    masked.edit().images[0].picture = topLeft.state().images.at(0).picture;
    const struct {
        bool masking;
        Point at;
    } steps[] = {{true, {30, 2}}, {true, {34, 6}}, {false, {20, 20}}, {false, {24, 20}}, {true, {10, 10}}};
    for (int step = 0; step < std::ssize(steps); ++step) {
        masked.setMask(steps[step].masking ? mask.get() : nullptr);
        mask->edit().position = steps[step].at;
        topLeft.edit().position = {static_cast<double>(step * 9), 0};
        renderer.present();
        EXPECT_EQ(renderer.stats().drawsInWindow, !steps[step].masking) << "at step " << step;
        const Square moved{step * 9, 0, 10, 10};
        const Square square{static_cast<int>(steps[step].at.x), static_cast<int>(steps[step].at.y), 4, 4};
        // Masked, the picture shows only where the mask's square falls on it, and the mask is not drawn.
        const Square seen{square.x, square.y, std::max(0, std::min(4, 30 - square.x)),
            std::max(0, std::min(4, 30 - square.y))};
        EXPECT_EQ(
            steps[step].masking ? pixelsUnlike({moved, seen}) : pixelsUnlike({moved, {0, 0, 30, 30}, square}),
            0)
            << "after step " << step;
    }
    // Only the mask's square of the masked picture is drawn.
    const Bitmap frame = renderer.readPixels();
    EXPECT_EQ(frame.at(11, 11).r, 255);
    EXPECT_EQ(frame.at(20, 20).r, 0);
}

/// A round picture cuts a hole into the alpha of what lies under it and fills it, as the head pictures do.
TEST_F(WindowPixels, BlendAgainstTheAlphaOfTheFrameAndShowItOpaque)
{
    show(Bitmap(1, 1, kRed));
    topLeft.edit().size = {0, 0};
    const auto white = std::make_shared<Texture>(Texture{1, 1, [] {
                                                             return Bitmap(1, 1, {255, 255, 255, 255});
                                                         }});
    SceneNode hole{renderer.scene()};
    hole.setParent(&renderer.scene().root());
    hole.edit().position = {36, 10};
    hole.edit().size = {8, 8};
    hole.edit().images[0].picture = std::make_shared<Picture>(Picture{white, {0, 0, 1, 1}, {0, 0, 1, 1}});
    hole.edit().blend = {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
    SceneNode fill{renderer.scene()};
    fill.setParent(&renderer.scene().root());
    fill.edit().size = {40, 30};
    fill.edit().images[0].picture = topLeft.state().images.at(0).picture;
    fill.edit().blend = {BlendFactor::OneMinusDstAlpha, BlendFactor::One};
    renderer.present();
    ASSERT_TRUE(renderer.stats().drawsInWindow);
    // The window's rows go up.
    const auto shown = [](int x, int y) {
        std::array<uint8_t, 4> pixel{};
        glReadPixels(x, 35 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel;
    };
    EXPECT_EQ(shown(38, 12)[0], 255) << "filled where the hole is";
    EXPECT_EQ(shown(30, 12)[0], 0) << "nothing filled beside it";
    EXPECT_EQ(shown(42, 12)[0], 0) << "a hole without the fill";
    EXPECT_EQ(shown(42, 12)[3], 255) << "shown opaque all the same";
    EXPECT_EQ(pixelsUnlike({{36, 10, 4, 8}}), 0);
}

/// Whatever a blending does to the alpha beneath it, the window is shown opaque: where the pictures first
/// appear, and where one of them has moved since.
TEST_F(WindowPixels, ShowEveryBlendingOpaque)
{
    show(Bitmap(1, 1, kRed));
    topLeft.edit().size = {64, 36};
    const auto grey = std::make_shared<Texture>(Texture{1, 1, [] {
                                                            return Bitmap(1, 1, {64, 64, 64, 128});
                                                        }});
    using enum BlendFactor;
    const std::vector<Blend> blends{{One, OneMinusSrcAlpha}, {SrcAlpha, OneMinusSrcAlpha},
        {Zero, OneMinusSrcAlpha}, {DstColor, Zero}, {Zero, SrcColor}, {One, One}, {OneMinusDstAlpha, One},
        {DstAlpha, OneMinusSrcAlpha}};
    std::vector<std::unique_ptr<SceneNode>> nodes;
    for (const Blend& blend : blends) {
        auto& node = *nodes.emplace_back(std::make_unique<SceneNode>(renderer.scene()));
        node.setParent(&renderer.scene().root());
        node.edit().position = {7.0 * static_cast<double>(nodes.size()), 4};
        node.edit().size = {6, 6};
        node.edit().images[0].picture = std::make_shared<Picture>(Picture{grey, {0, 0, 1, 1}, {0, 0, 1, 1}});
        node.edit().blend = blend;
    }
    const auto translucentPixels = [] {
        std::vector<uint8_t> shown(64 * 36 * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, 64, 36, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
        int translucent = 0;
        for (size_t alpha = 3; alpha < shown.size(); alpha += 4)
            translucent += shown[alpha] != 255;
        return translucent;
    };
    renderer.present();
    ASSERT_TRUE(renderer.stats().drawsInWindow);
    EXPECT_EQ(translucentPixels(), 0) << "as first drawn";
    for (auto& node : nodes)
        node->edit().position.y = 20;
    renderer.present();
    EXPECT_EQ(translucentPixels(), 0) << "once moved";
    // Where they were, the red picture under them shows again.
    for (int place = 1; place <= std::ssize(blends); ++place)
        EXPECT_EQ(shownAt(7 * place + 3, 7), kRed) << "where square " << place << " was";
}

/// A display of the test's own, on an X server drawn by Mesa's software rasteriser (Xvfb), as players of a
/// machine without a GPU have (Xvfb is one of the packages that the scripts install). The server takes no
/// TCP, and is ended with the test. It must not reset when the first window's connections close: one that
/// comes meanwhile would be refused.
struct XvfbWindow : testing::Test {
    XvfbWindow()
    {
        std::array<int, 2> ready{};
        if (pipe(ready.data()) != 0)
            return;
        const std::string descriptor = std::to_string(ready[1]);
        std::array<const char*, 11> arguments{"Xvfb", "-displayfd", descriptor.c_str(), "-nolisten", "tcp",
            "-noreset", "-screen", "0", "320x200x24", nullptr};
        if (posix_spawnp(
                &server, "Xvfb", nullptr, nullptr, const_cast<char* const*>(arguments.data()), environ)
            != 0)
            server = 0;
        close(ready[1]);
        // It names its display once it takes clients.
        std::string number;
        pollfd waiting{.fd = ready[0], .events = POLLIN};
        for (char digit = 0; server != 0 && poll(&waiting, 1, 10'000) == 1 && read(ready[0], &digit, 1) == 1
             && digit != '\n';)
            number += digit;
        close(ready[0]);
        if (number.empty())
            return;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    XvfbWindow(const XvfbWindow&) = delete;
    XvfbWindow& operator=(const XvfbWindow&) = delete;
    ~XvfbWindow() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        unsetenv("SDL_VIDEO_X11_FORCE_EGL");
        if (server != 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
    }

    void SetUp() override
    {
        if (std::getenv("SDL_VIDEODRIVER") != std::string_view("x11"))
            FAIL() << "Xvfb gave no display to open a window on";
    }

    pid_t server = 0;
};

/// EGL would send every whole frame to the server through the socket, where GLX copies the boxes that
/// changed through shared memory; a user's own choice of EGL stands.
TEST_F(XvfbWindow, OpensThroughGlxWhereEglWouldShowEveryFrameWhole)
{
    for (const bool userWantsEgl : {false, true}) {
        if (userWantsEgl)
            setenv("SDL_VIDEO_X11_FORCE_EGL", "1", 1);
        Window window({.width = 64, .height = 36});
        window.finishOpening();
        EXPECT_EQ(eglGetCurrentContext() != EGL_NO_CONTEXT, userWantsEgl)
            << "the user wants EGL: " << userWantsEgl;
        EXPECT_TRUE(window.tellsBackBuffer()) << "either way the buffer keeps its pixels";
    }
}

} // namespace
} // namespace gamehall::platform
