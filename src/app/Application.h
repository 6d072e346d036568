#pragma once

#include "VeskEngine/Run.h"
#include "app/Entry.h"
#include "app/InputRouter.h"
#include "app/Options.h"
#include "config/Settings.h"
#include "platform/Platform.h"
#include "server/Hall.h"

#include <functional>
#include <memory>
#include <optional>

namespace gamehall {

namespace server {
class PracticeServer;
}

/// What the application runs. A test may put its own pieces in.
struct Program {
    /// Called once before the first run, to replace the host or to lay down saved data.
    std::function<void(platform::Platform&)> prepare;
    /// Changes the rules of the practice server, such as the coins that a guest starts with.
    std::function<void(server::Hall::Options&)> prepareServer;
    std::function<void(const Settings&)> start = startRun;
    std::function<void(const Settings&)> startError = startErrorScreen;
};

/// Owns the platform, the practice server and the current run. An error that escapes any event ends the run
/// and starts one that shows the error screen; a restart ends it and starts the program afresh.
class Application {
public:
    enum class Mode {
        Window,
        /// No window, no sound, and a virtual clock.
        Driven,
        /// A window and sound, but a virtual clock: for measuring frames without waiting for them.
        Stepped,
    };

    /// Starts the first run. Throws a std::runtime_error, whose text is one line for the user, for a bad
    /// settings file or data folder, and a GraphicsError when there is no window to be had.
    Application(const Options& options, Mode mode, Program program = {});
    ~Application();

    bool isRunning() const { return m_run.has_value(); }
    /// Whether it ended because the error screen failed as well.
    bool hasFailed() const { return m_failed; }
    /// How often the error screen was reached.
    int errorCount() const { return m_errorCount; }

    platform::Platform& platform() { return m_platform; }
    /// Null when the options name another server.
    server::PracticeServer* practiceServer() { return m_practiceServer.get(); }

    /// These do nothing once the application has ended. Run says what the last three are for.
    void input(const platform::InputEvent& event);
    /// Shows in the window what the last frame has changed.
    void present();
    bool frame();
    void catchUp();
    void settle();
    /// Runs `step` as one engine event, and then does what it has led to: an error screen, a restart, an
    /// exit.
    void runEvent(const std::function<void()>& step);

private:
    void startPracticeServer(const Options& options);
    void startProgram();
    void showError(const std::string& error);
    /// The text of the error that escaped, if one did.
    static std::optional<std::string> attempt(const std::function<void()>& step);

    Program m_program;
    Settings m_settings;
    platform::Platform m_platform;
    std::unique_ptr<server::PracticeServer> m_practiceServer;
    InputRouter m_input;
    std::optional<Run> m_run;
    int m_errorCount = 0;
    bool m_showsError = false;
    bool m_failed = false;
};

} // namespace gamehall
