#pragma once

#include "platform/input/InputEvent.h"
#include "platform/render/Box.h"

#include <functional>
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

    /// Throws GraphicsError. Where the window's size in pixels can be known before it opens, it opens on a
    /// thread of its own: until then `pollEvent` finds no events, and every other call but `screenSize`
    /// waits for it. That thread starts with the first work given to `prepare`, or the first call that waits,
    /// so that the caller can start its own threads before: none can start while it loads the GL driver.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Waits until the window is open, and makes its context current here. Throws GraphicsError, or what the
    /// work given to `prepare` threw.
    void finishOpening();
    /// Runs `work` once the window is open, with its context current: on the thread that opens the window,
    /// while the first screen is being made, or here if the window is open already. The work may use the
    /// context, but no call of the window. What it throws comes out of `finishOpening`, or of this call.
    void prepare(std::function<void()> work);
    /// Whether `finishOpening` has been done, without waiting for it.
    bool isOpen() const;
    /// Waits for the thread that opens the window, if any, without taking its context: for the owners of
    /// what the work given to `prepare` uses, before it goes.
    void waitForOpening() noexcept;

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
    /// Once the window is open.
    Native& native() const;

    std::unique_ptr<Native> m_native;
};

} // namespace gamehall::platform
