#include "app/Launch.h"

#include "app/Memory.h"
#include "platform/render/Window.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

namespace gamehall {
namespace {

/// Mesa's software rasteriser wakes a thread for every core at each flush. Past a few, they cost more in
/// waking than they save in drawing the frames of a hand, which change little. A large window takes more: at
/// 1920x1080 the frame that enters the room, drawn whole, waited for four threads to rasterise it, and six
/// draw it sooner while those of a hand stay far within their time; at 1280x720 more than four gain nothing.
/// The display that fills the screen is known only once the video has started, when threads already run, so
/// full screen counts as large. It is set before any thread runs, as the environment must be, and only where
/// the user has not set it; other drivers ignore it.
void limitSoftwareRasterThreads(const Options& options)
{
    constexpr int64_t kMostPixelsForFewThreads = int64_t{1280} * 720;
    const bool large =
        options.fullscreen || int64_t{options.width} * options.height > kMostPixelsForFewThreads;
    const unsigned most = large ? 6 : 4;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1U, most);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

} // namespace

int launch(int argc, char** argv, const std::function<bool(const Options&)>& run)
{
    // A peer or a reader that has gone shows as a failed write.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const auto options = parseOptions({argv, argv + argc}, std::cout);
        if (options) {
            limitSoftwareRasterThreads(*options);
            prepareMemoryForStart(options->width, options->height);
        }
        return !options || run(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        std::cerr << "gamehall: " << error.what() << '\n';
        return dynamic_cast<const platform::GraphicsError*>(&error) ? EXIT_FAILURE : kExitBadInput;
    }
}

} // namespace gamehall
