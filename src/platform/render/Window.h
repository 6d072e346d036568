#pragma once

#include "platform/input/InputEvent.h"
#include "platform/render/Box.h"

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace gamehall::platform {

/// There is no window or no OpenGL ES 2 context to be had. The message is one line for the user.
struct GraphicsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The window with its OpenGL ES 2 context. The picture keeps its proportions when the window is resized.
class Window {
public:
    struct Options {
        std::string title = "Game Hall";
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        /// Needs no display; for reading pixels back.
        bool offscreen = false;
    };

    /// Throws GraphicsError.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The size in pixels at which the window opened, which the renderer draws at for the whole run.
    Size screenSize() const;
    /// The part of the window that the picture takes now.
    Rect viewport() const;

    std::optional<InputEvent> pollEvent();
    void setTextInput(bool enable);
    /// Sleeps until the time is over or, under X11 and Wayland, until an event is waiting.
    void waitForEvent(int milliseconds);
    /// Whether the window has lost its picture since the last call, by being uncovered or resized.
    bool takeExposure();

    void makeCurrent();
    /// How many frames ago the back buffer last held the picture that it holds now: 1 when it keeps the last
    /// one shown, 0 when nothing can be told of it.
    int backBufferAge();
    /// Whether `backBufferAge` can be above 0.
    bool tellsBackBuffer() const;
    /// Shows the back buffer. `changed`, in the pixels of OpenGL (whose rows go up), is where it differs from
    /// the last frame shown; when it is empty the whole window may have changed.
    void swap(std::span<const Box> changed = {});

private:
    struct Native;
    std::unique_ptr<Native> m_native;
};

} // namespace gamehall::platform
