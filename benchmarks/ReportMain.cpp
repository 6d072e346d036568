// Runs the baseline and the probes, one process after the other, and prints the table of ./bench.

#include "Measure.h"
#include "app/Launch.h"
#include "app/Options.h"
#include "platform/storage/Files.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>

#include <fmt/format.h>

namespace gamehall::bench {
namespace {

using Figures = std::map<std::string, double>;

constexpr double kFrameMs = 1000.0 / 60;

/// Where the program and the baseline draw: SDL's video driver, and the display that it opens.
struct Screen {
    std::string_view name;
    std::string_view driver;
    std::string display;
};

class Report {
public:
    explicit Report(const Options& options)
        : m_size(fmt::format("{}x{}", options.width, options.height))
    {
        m_screens.push_back({"offscreen", "offscreen", ""});
        // ./bench names the display of its own Xvfb, where the window is that of a player's desktop.
        if (const char* display = std::getenv("BENCH_X11_DISPLAY"))
            m_screens.push_back({"X11", "x11", display});
    }

    void print() const
    {
        row(fmt::format("At {}", m_size), "window", "Game Hall", "Baseline", "Goal", "");
        std::map<std::string_view, Figures> baselines;
        for (const Screen& screen : m_screens)
            baselines[screen.name] = measure("baseline", "frames", screen);
        printFrames(baselines);
        printLaunch();
        printKeys();
        printStill();
        printResting();
        printMemory(baselines);
    }

private:
    static void row(std::string_view figure, std::string_view window, std::string_view ours,
        std::string_view baseline = "", std::string_view goal = "", std::string_view verdict = "")
    {
        fmt::print("{:<52}{:<10}{:>11}{:>11}   {:<24}{}\n", figure, window, ours, baseline, goal, verdict);
        std::fflush(stdout);
    }
    static std::string_view verdict(bool met) { return met ? "met" : "MISSED"; }
    static std::string ms(double value) { return fmt::format("{:.{}f} ms", value, value < 10 ? 2 : 0); }
    static std::string mib(double value) { return fmt::format("{:.1f} MiB", value); }
    static std::string percent(double value) { return fmt::format("{:.2f} %", value); }

    Figures measure(std::string_view program, std::string_view probe, const Screen& screen,
        std::string_view extra = "") const
    {
        // The names go through the environment, where the shell makes nothing of their characters.
        setenv("BENCH_FOLDER", platform::executableFolder().c_str(), 1);
        setenv("BENCH_DRIVER", std::string(screen.driver).c_str(), 1);
        setenv("BENCH_DISPLAY", screen.display.c_str(), 1);
        const std::string command = fmt::format(
            R"(SDL_VIDEODRIVER="$BENCH_DRIVER" DISPLAY="$BENCH_DISPLAY" exec "$BENCH_FOLDER"/bench-{} {} --size {} {} 2>/dev/null)",
            program, probe, m_size, extra);
        Figures figures{{"startedAt", nowMs()}};
        std::FILE* output = popen(command.c_str(), "r");
        std::array<char, 32> name{};
        for (double value = 0; output && std::fscanf(output, "%31s %lf", name.data(), &value) == 2;)
            figures[name.data()] = value;
        if (!output || pclose(output) != 0)
            throw std::runtime_error(fmt::format(
                "bench-{} {} has failed in the {} window; run it to see why", program, probe, screen.name));
        return figures;
    }

    /// The launches of the two programs alternate, so that a machine that grows busier meets both alike, and
    /// each pair starts with the program that ended the one before: under X11 at 1920x1080, a launch right
    /// after the baseline's took up to 20 ms longer than one after the game's, whichever program it was, so
    /// that in plain turns the baseline always had the better place.
    void printLaunch() const
    {
        constexpr int kLaunches = 9;
        constexpr double kMostRatio = 1.25;
        for (const Screen& screen : m_screens) {
            const auto launchMs = [&](std::string_view program) {
                const Figures figures = measure(program, "launch", screen);
                return figures.at("drawnAt") - figures.at("startedAt");
            };
            std::vector<double> ours;
            std::vector<double> bare;
            for (int launch = 0; launch < kLaunches; ++launch) {
                if (launch % 2 == 0) {
                    bare.push_back(launchMs("baseline"));
                    ours.push_back(launchMs("probe"));
                } else {
                    ours.push_back(launchMs("probe"));
                    bare.push_back(launchMs("baseline"));
                }
            }
            const double ratio = median(ours) / median(bare);
            row(fmt::format("launch to the logged-in hall drawn, median of {}", kLaunches), screen.name,
                ms(median(ours)), ms(median(bare)), fmt::format("at most {}x; is {:.1f}x", kMostRatio, ratio),
                verdict(ratio <= kMostRatio));
        }
    }

    void printFrames(const std::map<std::string_view, Figures>& baselines) const
    {
        for (const Screen& screen : m_screens) {
            const Figures& baseline = baselines.at(screen.name);
            const Figures ours = measure("probe", "frames", screen);
            const auto way = [](const Figures& figures) {
                return figures.at("throughGlx") > 0 ? "GLX" : "EGL";
            };
            row("the window opened through", screen.name, way(ours), way(baseline));
            const double ratio = ours.at("wholeMedian") / baseline.at("wholeMedian");
            row(fmt::format("whole frame in a six-player hand, median of {}", ours.at("frames")), screen.name,
                ms(ours.at("wholeMedian")), ms(baseline.at("wholeMedian")),
                fmt::format("at most 5x; is {:.1f}x", ratio), verdict(ratio <= 5));
            row("  99th percentile", screen.name, ms(ours.at("whole99")), ms(baseline.at("whole99")));
            row("  the longest", screen.name, ms(ours.at("wholeWorst")));
            row("  the longest while entering the room", screen.name, ms(ours.at("enteringWorst")));
            const auto ownRow = [&](std::string_view figure, double own, int mostPercent) {
                const double most = kFrameMs * mostPercent / 100;
                row(figure, screen.name, ms(own), "", fmt::format("at most {}", ms(most)),
                    verdict(own <= most));
            };
            ownRow("own work in that frame, median", ours.at("ownMedian"), 3);
            ownRow("  99th percentile", ours.at("own99"), 25);
        }
    }

    /// Counts frames, which the window does not change.
    void printKeys() const
    {
        const Screen& screen = m_screens.front();
        const Figures ours = measure("probe", "keys", screen);
        const double frames = ours.at("framesWorst");
        row(fmt::format("key to the frame that shows it, slowest of {}", ours.at("keys")), screen.name,
            fmt::format("frame {}", frames), "", "the next frame", verdict(frames == 1));
    }

    void printStill() const
    {
        for (const Screen& screen : m_screens) {
            const Figures baseline = measure("baseline", "still", screen);
            const Figures ours = measure("probe", "still", screen);
            for (const std::string still : {"hall", "lobby"}) {
                const double frames = ours.at(still + "Frames");
                const double core = ours.at(still + "Core");
                row(fmt::format("still {}, frames drawn in {} s", still, kStillMs / 1000), screen.name,
                    fmt::to_string(frames), "", "none", verdict(frames == 0));
                row("  share of a core", screen.name, percent(core), percent(baseline.at("core")),
                    "under 1 %", verdict(core < 1));
            }
        }
    }

    void printResting() const
    {
        for (const Screen& screen : m_screens) {
            const Figures ours = measure("probe", "resting", screen);
            const auto side = static_cast<int>(std::lround(std::sqrt(ours.at("heartPixels"))));
            const Figures baseline = measure("baseline", "resting", screen, fmt::to_string(side));
            const double ratio = ours.at("core") / baseline.at("core");
            row("table where only the heart moves, share of a core", screen.name, percent(ours.at("core")),
                percent(baseline.at("core")), fmt::format("at most 2x; is {:.1f}x", ratio),
                verdict(ratio <= 2));
            row(fmt::format(
                    "  the heart's box {0}x{0}, watched for {1:.1f} s", side, ours.at("heartSeconds")),
                screen.name, "");
        }
    }

    void printMemory(const std::map<std::string_view, Figures>& baselines) const
    {
        constexpr double kMostExtraMiB = 40;
        for (const Screen& screen : m_screens) {
            const Figures ours = measure("probe", "memory", screen);
            const double bare = baselines.at(screen.name).at("resident");
            const auto memoryRow = [&](std::string_view figure, double resident) {
                const double extra = resident - bare;
                row(figure, screen.name, mib(resident), mib(bare),
                    fmt::format("at most +{}; is {:+.0f}", kMostExtraMiB, extra),
                    verdict(extra <= kMostExtraMiB));
            };
            memoryRow("resident memory in the hall", ours.at("hall"));
            memoryRow("  at a table", ours.at("table"));
            memoryRow("  the most in 1,000 hands", ours.at("most"));
            const double growth = ours.at("last") - ours.at("warm");
            row("  growth, hands 201-300 to 901-1,000 (medians)", screen.name, mib(growth), "",
                "flat (under 2 MiB)", verdict(growth < 2));
        }
    }

    std::string m_size;
    std::vector<Screen> m_screens;
};

} // namespace
} // namespace gamehall::bench

int main(int argc, char** argv)
{
    // Game Hall chooses the software rasteriser's threads for itself; the baseline runs as the driver would.
    const bool threadsChosen = std::getenv("LP_NUM_THREADS") != nullptr;
    return gamehall::launch(argc, argv, [&](const gamehall::Options& options) {
        if (!threadsChosen)
            unsetenv("LP_NUM_THREADS");
        gamehall::bench::Report(options).print();
        return true;
    });
}
