#pragma once

#include "app/Application.h"
#include "app/Memory.h"
#include "wire/Json.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamehall {

/// The application under test: no display, and a clock of 60 frames a second that moves only when told to.
/// Jobs and loopback traffic settle before it moves, so a seeded run repeats.
class Driver {
public:
    /// The top left corner of a text, in layout units on the screen.
    struct ScreenText {
        std::string text;
        double x = 0;
        double y = 0;
    };

    struct Stats {
        /// Class names.
        std::optional<std::string> scene;
        std::optional<std::string> dialog;
        int drawings = 0;
        int resources = 0;
        int anims = 0;
        int listeners = 0;
        int64_t framesDrawn = 0;
        int missingAssets = 0;
        /// How often the error screen was reached.
        int errors = 0;
    };

    explicit Driver(const Options& options, Program program = {});

    Application& application() { return m_application; }

    /// Presses "up", "down", "left", "right", "enter", "back" or "menu" and runs one frame. Throws a
    /// UsageError for any other name.
    void key(std::string_view name);
    void wait(double milliseconds);
    /// Runs until the condition holds; false when it has not after `milliseconds`.
    bool until(double milliseconds, const std::function<bool()>& condition);
    /// Runs until a visible text contains `text`.
    bool until(double milliseconds, std::string_view text);

    /// From now on only one frame a second builds its draw list, which is most of a frame's work. Timers and
    /// animations still step sixty times. For long runs; `framesDrawn` then counts only the frames built.
    void hurry() { m_hurries = true; }

    bool shows(std::string_view text);
    std::vector<ScreenText> texts();
    /// Writes the frame as a PNG.
    bool shot(const std::filesystem::path& file);
    Stats stats();

    /// Carries out one line of gamehall-drive's input. The answer holds "ok", and "error" for a bad line.
    Json execute(std::string_view line);
    /// Answers line by line until the input or the application ends.
    void serve(std::istream& input, std::ostream& output);

private:
    void step(platform::Clock::Duration length);
    Json carryOut(std::string_view command, std::string_view arguments);

    Application m_application;
    /// Before the first shot loaded the GL driver.
    std::optional<std::vector<FileMapping>> m_mappingsBeforeShots;
    bool m_hurries = false;
    int64_t m_steps = 0;
};

} // namespace gamehall
