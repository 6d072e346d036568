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

class Report {
public:
    explicit Report(const Options& options)
        : m_size(fmt::format("{}x{}", options.width, options.height))
    {
    }

    void print() const
    {
        row(fmt::format("At {}", m_size), "Game Hall", "Baseline", "Goal", "");
        const Figures baseline = measure("baseline", "frames");
        printFrames(baseline);
        printLaunch();
        printKeys();
        printStill();
        printResting();
        printMemory(baseline);
    }

private:
    static void row(std::string_view figure, std::string_view ours, std::string_view baseline = "",
        std::string_view goal = "", std::string_view verdict = "")
    {
        fmt::print("{:<50}{:>11}{:>11}   {:<24}{}\n", figure, ours, baseline, goal, verdict);
        std::fflush(stdout);
    }
    static std::string_view verdict(bool met) { return met ? "met" : "MISSED"; }
    static std::string ms(double value) { return fmt::format("{:.{}f} ms", value, value < 10 ? 2 : 0); }
    static std::string mib(double value) { return fmt::format("{:.1f} MiB", value); }
    static std::string percent(double value) { return fmt::format("{:.2f} %", value); }

    Figures measure(std::string_view program, std::string_view probe, std::string_view extra = "") const
    {
        // The folder's name goes through the environment, where the shell makes nothing of its characters.
        setenv("BENCH_FOLDER", platform::executableFolder().c_str(), 1);
        const std::string command = fmt::format(
            R"(exec "$BENCH_FOLDER"/bench-{} {} --size {} {} 2>/dev/null)", program, probe, m_size, extra);
        Figures figures{{"startedAt", nowMs()}};
        std::FILE* output = popen(command.c_str(), "r");
        std::array<char, 32> name{};
        for (double value = 0; output && std::fscanf(output, "%31s %lf", name.data(), &value) == 2;)
            figures[name.data()] = value;
        if (!output || pclose(output) != 0)
            throw std::runtime_error(
                fmt::format("bench-{} {} has failed; run it to see why", program, probe));
        return figures;
    }

    void printLaunch() const
    {
        constexpr int kLaunches = 9;
        const auto launchMs = [this](std::string_view program) {
            const Figures figures = measure(program, "launch");
            return figures.at("drawnAt") - figures.at("startedAt");
        };
        std::vector<double> ours;
        std::vector<double> bare;
        for (int launch = 0; launch < kLaunches; ++launch) {
            bare.push_back(launchMs("baseline"));
            ours.push_back(launchMs("probe"));
        }
        const double ratio = median(ours) / median(bare);
        row(fmt::format("launch to the logged-in hall drawn, median of {}", kLaunches), ms(median(ours)),
            ms(median(bare)), fmt::format("at most 2x; is {:.1f}x", ratio), verdict(ratio <= 2));
    }

    void printFrames(const Figures& baseline) const
    {
        const Figures ours = measure("probe", "frames");
        const double ratio = ours.at("wholeMedian") / baseline.at("wholeMedian");
        row(fmt::format("whole frame in a six-player hand, median of {}", ours.at("frames")),
            ms(ours.at("wholeMedian")), ms(baseline.at("wholeMedian")),
            fmt::format("at most 5x; is {:.1f}x", ratio), verdict(ratio <= 5));
        row("  99th percentile", ms(ours.at("whole99")), ms(baseline.at("whole99")));
        row("  the longest", ms(ours.at("wholeWorst")));
        row("  the longest while entering the room", ms(ours.at("enteringWorst")));
        const auto ownRow = [](std::string_view figure, double own, int mostPercent) {
            const double most = kFrameMs * mostPercent / 100;
            row(figure, ms(own), "", fmt::format("at most {}", ms(most)), verdict(own <= most));
        };
        ownRow("own work in that frame, median", ours.at("ownMedian"), 3);
        ownRow("  99th percentile", ours.at("own99"), 25);
    }

    void printKeys() const
    {
        const Figures ours = measure("probe", "keys");
        const double frames = ours.at("framesWorst");
        row(fmt::format("key to the frame that shows it, slowest of {}", ours.at("keys")),
            fmt::format("frame {}", frames), "", "the next frame", verdict(frames == 1));
    }

    void printStill() const
    {
        const Figures baseline = measure("baseline", "still");
        const Figures ours = measure("probe", "still");
        for (const std::string screen : {"hall", "lobby"}) {
            const double frames = ours.at(screen + "Frames");
            const double core = ours.at(screen + "Core");
            row(fmt::format("still {}, frames drawn in {} s", screen, kStillMs / 1000),
                fmt::to_string(frames), "", "none", verdict(frames == 0));
            row("  share of a core", percent(core), percent(baseline.at("core")), "under 1 %",
                verdict(core < 1));
        }
    }

    void printResting() const
    {
        const Figures ours = measure("probe", "resting");
        const auto side = static_cast<int>(std::lround(std::sqrt(ours.at("heartPixels"))));
        const Figures baseline = measure("baseline", "resting", fmt::to_string(side));
        const double ratio = ours.at("core") / baseline.at("core");
        row(fmt::format("table where only the heart moves, share of a core"), percent(ours.at("core")),
            percent(baseline.at("core")), fmt::format("at most 2x; is {:.1f}x", ratio), verdict(ratio <= 2));
        row(fmt::format("  the heart's box {0}x{0}, watched for {1:.1f} s", side, ours.at("heartSeconds")),
            "");
    }

    void printMemory(const Figures& baseline) const
    {
        constexpr double kMostExtraMiB = 50;
        const Figures ours = measure("probe", "memory");
        const double bare = baseline.at("resident");
        const auto memoryRow = [&](std::string_view figure, double resident) {
            const double extra = resident - bare;
            row(figure, mib(resident), mib(bare),
                fmt::format("at most +{}; is {:+.0f}", kMostExtraMiB, extra),
                verdict(extra <= kMostExtraMiB));
        };
        memoryRow("resident memory in the hall", ours.at("hall"));
        memoryRow("  at a table", ours.at("table"));
        memoryRow("  the most in 1,000 hands", ours.at("most"));
        const double growth = ours.at("last") - ours.at("warm");
        row("  growth, hands 201-300 to 901-1,000 (medians)", mib(growth), "", "flat (under 2 MiB)",
            verdict(growth < 2));
    }

    std::string m_size;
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
