// Takes one group of figures of the real application.
// Usage: bench-probe launch|frames|keys|still|memory [options of gamehall]

#include "Measure.h"
#include "Session.h"
#include "app/Launch.h"
#include "platform/render/Renderer.h"

#include <EGL/egl.h>

#include <limits>
#include <map>
#include <ranges>

namespace gamehall::bench {
namespace {

using namespace std::chrono_literals;
using Mode = Application::Mode;

/// Whatever a key or a change of screen has set moving has come to rest by then.
constexpr int kSettleMs = 1500;

void probeLaunch(const Options& options)
{
    Session session(options, Mode::Window);
    session.reachHall();
    report("drawnAt", nowMs());
}

/// Frames in which nothing changed cost next to nothing, and are left out.
void probeFrames(const Options& options)
{
    constexpr int kHands = 3;
    Session session(options, Mode::Stepped);
    session.reachHall();
    session.wait(kSettleMs);
    // The context is current here once a frame has been drawn; a GLX one is none of EGL's.
    report("throughGlx", eglGetCurrentContext() == EGL_NO_CONTEXT ? 1 : 0);

    std::vector<double> own;
    std::vector<double> whole;
    session.setObserver([&](const Session::Frame& frame) {
        if (frame.drawn) {
            own.push_back(frame.own);
            whole.push_back(frame.whole);
        }
    });
    session.sitDown();
    session.wait(kSettleMs);
    report("enteringWorst", percentile(std::exchange(whole, {}), 100));
    own.clear();

    for (int hand = 0; hand < kHands; ++hand)
        session.playHand();
    report("frames", static_cast<double>(whole.size()));
    report("wholeMedian", median(whole));
    report("whole99", percentile(whole, 99));
    report("wholeWorst", percentile(whole, 100));
    report("ownMedian", median(own));
    report("own99", percentile(own, 99));
}

/// The screen must have stood still before, or the frame that is drawn might not be the key's doing.
void probeKeys(const Options& options)
{
    constexpr int kNever = 60;
    Session session(options, Mode::Stepped);
    std::vector<double> delays;
    const auto pressInTurn = [&](std::initializer_list<SDL_Keycode> keys) {
        for (const SDL_Keycode key : keys) {
            session.wait(kSettleMs);
            if (session.runFrame().drawn)
                throw std::runtime_error("the screen does not stand still");
            Session::press(key);
            int frames = 1;
            while (!session.runFrame().drawn && frames < kNever)
                ++frames;
            delays.push_back(frames);
        }
    };
    session.reachHall();
    // Across the hall, into the lobby, round its tables, back, and up to the toolbar.
    pressInTurn(
        {SDLK_RIGHT, SDLK_LEFT, SDLK_RIGHT, SDLK_RETURN, SDLK_RIGHT, SDLK_DOWN, SDLK_ESCAPE, SDLK_UP});
    report("keys", static_cast<double>(delays.size()));
    report("framesWorst", percentile(delays, 100));
}

void probeStill(const Options& options)
{
    Session session(options, Mode::Window);
    const auto watch = [&](const std::string& screen) {
        session.wait(kSettleMs);
        const int64_t drawn = session.platform().renderer().stats().framesDrawn;
        report(screen + "Core", corePercent([&] { session.wait(kStillMs); }));
        report(screen + "Frames",
            static_cast<double>(session.platform().renderer().stats().framesDrawn - drawn));
    };
    session.reachHall();
    session.wait(kSettleMs);
    watch("hall");
    Session::press(SDLK_RIGHT);
    session.wait(kSettleMs);
    Session::press(SDLK_RETURN);
    watch("lobby");
}

/// The first hands run at full rate, so that all they show is loaded; the rest in long steps. The resident
/// size of one moment swings by a few MiB with what the hand has just drawn, so growth compares the medians
/// of a hundred hands early and late.
void probeMemory(const Options& options)
{
    constexpr int kHands = 1000;
    constexpr int kSlowHands = 2;
    constexpr int kWarmHands = 200;
    constexpr int kWindow = 100;
    constexpr int kFramesPerShown = 100;
    Session session(options, Mode::Stepped);
    session.reachHall();
    session.wait(kSettleMs);
    report("hall", residentMiB());
    session.sitDown();
    session.wait(kSettleMs);
    report("table", residentMiB());
    std::vector<double> warm;
    std::vector<double> late;
    double most = 0;
    for (int hand = 1; hand <= kHands; ++hand) {
        session.playHand();
        const double resident = residentMiB();
        most = std::max(most, resident);
        if (hand == kSlowHands)
            session.setPace(400ms, kFramesPerShown);
        if (hand > kWarmHands && hand <= kWarmHands + kWindow)
            warm.push_back(resident);
        if (hand > kHands - kWindow)
            late.push_back(resident);
    }
    report("warm", median(warm));
    report("last", median(late));
    report("most", most);
}

/// At a table, where the dealer's heart beats without end. Only the frames that draw the heart alone count,
/// so that the figure is that of a table at rest, whatever the hand is doing: one box about the place of the
/// smallest one drawn, however far the beat has swollen it.
void probeResting(const Options& options)
{
    constexpr int kWatchMs = 30'000;
    Session session(options, Mode::Window);
    session.reachHall();
    session.sitDown();
    session.wait(kSettleMs);
    struct Interval {
        double cpuMs;
        double wallMs;
        int64_t pixels;
        platform::Box bounds;
    };
    std::vector<Interval> intervals;
    std::clock_t cpu = std::clock();
    double wall = nowMs();
    session.setObserver([&](const Session::Frame& frame) {
        const std::clock_t cpuNow = std::clock();
        const double wallNow = nowMs();
        const platform::RenderStats stats = session.platform().renderer().stats();
        intervals.push_back({1000.0 * static_cast<double>(cpuNow - cpu) / CLOCKS_PER_SEC, wallNow - wall,
            frame.drawn ? stats.damagedPixels : 0, stats.damagedBounds});
        cpu = cpuNow;
        wall = wallNow;
    });
    session.wait(kWatchMs);
    session.setObserver({});
    // The heart is drawn as one box: a frame that drew several boxes drew more than the heart.
    std::erase_if(intervals, [](const Interval& interval) {
        return interval.pixels == 0 || interval.pixels != interval.bounds.area();
    });
    if (intervals.empty())
        throw std::runtime_error("the table drew no single box");
    const platform::Box heart = std::ranges::min(intervals, {}, &Interval::pixels).bounds;
    const auto isHeart = [&heart](const Interval& interval) {
        const platform::Box& box = interval.bounds;
        return std::abs(box.left + box.right - heart.left - heart.right) <= 2
            && std::abs(box.top + box.bottom - heart.top - heart.bottom) <= 2
            && box.width() <= 2 * heart.width() && box.height() <= 2 * heart.height();
    };
    double cpuMs = 0;
    double wallMs = 0;
    double pixels = 0;
    int frames = 0;
    for (const Interval& interval : intervals | std::views::filter(isHeart)) {
        cpuMs += interval.cpuMs;
        wallMs += interval.wallMs;
        pixels += static_cast<double>(interval.pixels);
        ++frames;
    }
    report("heartPixels", pixels / frames);
    report("heartSeconds", wallMs / 1000);
    report("core", 100 * cpuMs / wallMs);
}

} // namespace
} // namespace gamehall::bench

int main(int argc, char** argv)
{
    using namespace gamehall::bench;
    const std::map<std::string_view, void (*)(const gamehall::Options&)> probes{{"launch", probeLaunch},
        {"frames", probeFrames}, {"keys", probeKeys}, {"still", probeStill}, {"memory", probeMemory},
        {"resting", probeResting}};
    if (argc < 2 || !probes.contains(argv[1]))
        return gamehall::kExitBadInput;
    return gamehall::launch(argc - 1, argv + 1, [&](const gamehall::Options& options) {
        probes.at(argv[1])(options);
        return true;
    });
}
