#pragma once

#include "app/Application.h"
#include "app/FrameLoop.h"
#include "server/poker/Table.h"

#include <functional>

#include <SDL_keycode.h>

namespace gamehall::bench {

/// The whole application in a window, on an empty data folder, with a guest at the keys. Whatever does not
/// come about in its time throws, so that no figure is taken of the wrong screen.
class Session {
public:
    /// Times in milliseconds.
    struct Frame {
        /// Input, the practice server, timers, logic and the draw list.
        double own = 0;
        /// With decoding, rasterising and showing, until the GL work has finished.
        double whole = 0;
        bool drawn = false;
    };

    /// `Window` runs on the real clock through the real frame loop; `Stepped` does not wait for its frames.
    Session(Options options, Application::Mode mode);

    platform::Platform& platform() { return m_application.platform(); }
    /// How far a stepped clock moves with each frame, and how many frames pass for each that is shown.
    void setPace(platform::Clock::Duration step, int framesPerShown);
    /// Is told of every frame.
    void setObserver(std::function<void(const Frame&)> observer) { m_observer = std::move(observer); }

    /// Puts the key into the window's queue, from which the next frame takes it.
    static void press(SDL_Keycode key);
    Frame runFrame();
    void wait(int milliseconds);

    /// Runs until the hall shows the guest's coins and the toolbar of the server's configuration.
    void reachHall();
    /// Takes the quick start from the hall.
    void sitDown();
    /// Checks or calls until the guest has played one more hand, at a table that computer players fill.
    void playHand();
    void waitForTurn();

private:
    /// Removes the folder when it ends.
    struct DataFolder {
        DataFolder();
        ~DataFolder();
        std::filesystem::path path;
    };

    void runUntil(std::string_view what, const std::function<bool()>& condition);
    const server::Table& dealer();
    const server::Table::Member& guest();
    bool isOwnTurn();

    DataFolder m_dataFolder;
    Application m_application;
    FrameLoop m_loop{m_application};
    platform::Clock::Duration m_step = platform::Clock::kFrame;
    int m_framesPerShown = 1;
    int64_t m_frames = 0;
    std::function<void(const Frame&)> m_observer;
};

} // namespace gamehall::bench
