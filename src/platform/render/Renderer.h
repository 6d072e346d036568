#pragma once

#include "platform/input/InputEvent.h"
#include "platform/render/Box.h"
#include "platform/render/Geometry.h"
#include "platform/render/Handle.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gamehall {
struct ProgramDefinition;
}

namespace gamehall::platform {

class Animator;
class PictureStore;
class Scene;
class SceneNode;
class TextEngine;
class Window;
struct Bitmap;
struct Picture;

struct PictureFile {
    std::filesystem::path path;
    /// Pixels of the file to one layout unit.
    int density = 1;
};

struct VisibleText {
    std::string text;
    /// The box of the text on the screen, in pixels.
    Rect bounds;
};

struct RenderStats {
    int drawings = 0;
    int resources = 0;
    int anims = 0;
    int props = 0;
    /// The updates that found something to draw.
    int64_t framesDrawn = 0;
    /// The different picture names that could not be found or read.
    int missingPictures = 0;
    int64_t textureBytes = 0;
    /// In the last frame that was rasterised.
    int textureSwitches = 0;
    /// The area of the boxes that the last frame drew again, in screen pixels.
    int64_t damagedPixels = 0;
    /// And the box that holds them all.
    Box damagedBounds;
    /// Whether the last frame went straight into the window's buffer rather than into a frame of its own.
    bool drawsInWindow = false;
};

/// The scene tree with its animated values, pictures and programs. A frame is `advance`, `update` and
/// `present`; only `present`, `readPixels` and `capture` touch OpenGL. It outlives all that it hands out.
class Renderer {
public:
    struct Options {
        Size screen{1280, 720};
        /// Finds the file of a picture name, at the wanted density (1 or 2) where there is a choice.
        std::function<std::optional<PictureFile>(const std::string& name, int density)> findPicture;
        /// Without one, the renderer opens an offscreen context when pixels are first asked for.
        Window* window = nullptr;
    };

    explicit Renderer(Options options);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    Size screenSize() const;

    /// Moves every animated value on and raises the events that are due.
    void advance(double milliseconds);
    /// Hands a finger event to the drawings.
    void touch(const TouchInput& input);
    /// Brings the draw list up to date. True when the screen would look different from the last update.
    bool update();
    /// Draws what has changed and shows it in the window. Does nothing when the window is up to date.
    void present();

    /// Has the window's textures for large pictures of these sizes, in pixels, made in the next frames that
    /// draw little, one a frame, for a screen yet to come that will show them.
    void makeRoomsAhead(std::vector<std::pair<int, int>> sizes);

    /// The screen as it looks now, opaque.
    Bitmap readPixels();
    bool saveScreenshot(const std::filesystem::path& file);
    /// Without a window: closes the offscreen context, with the GL driver, its threads and its copies of the
    /// pictures, which the next reading of pixels opens again. The pictures on the GPU are kept on the CPU
    /// till then. Does nothing with a window, or when they cannot be read back.
    void closeOffscreenContext();
    /// In drawing order.
    std::vector<VisibleText> visibleTexts();
    RenderStats stats() const;

    /// Draws the node with its subtree, stretched over a new picture of so many pixels.
    Picture capture(const SceneNode& node, int width, int height);

    /// Called before the tree is read for drawing, touches or texts, so that what works out its nodes only
    /// when they are needed can do so for those that will be read. One at a time; empty for none.
    void setBeforeReading(std::function<void()> prepare);

    /// Replaces any program of the same name.
    void addProgram(ProgramDefinition program);
    bool hasProgram(const std::string& name) const;
    std::shared_ptr<const ProgramDefinition> findProgram(const std::string& name) const;

    Scene& scene();
    Animator& animator();
    PictureStore& pictures();
    TextEngine& texts();
    HandlePools& handles();

private:
    void prepareForReading();

    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace gamehall::platform
