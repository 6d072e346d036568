#include "app/Launch.h"

#include "app/Memory.h"
#include "platform/render/Window.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

namespace gamehall {
namespace {

/// Mesa's software rasteriser wakes a thread for every core at each flush. Past a few, they cost more in
/// waking than they save in drawing, even in a frame that is drawn whole; other drivers ignore this. It is
/// set before any thread runs, as the environment must be, and only where the user has not set it.
void limitSoftwareRasterThreads()
{
    constexpr unsigned kMostRasterThreads = 4;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1U, kMostRasterThreads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

} // namespace

int launch(int argc, char** argv, const std::function<bool(const Options&)>& run)
{
    // A peer or a reader that has gone shows as a failed write.
    std::signal(SIGPIPE, SIG_IGN);
    limitSoftwareRasterThreads();
    try {
        const auto options = parseOptions({argv, argv + argc}, std::cout);
        if (options)
            prepareMemoryForStart(options->width, options->height);
        return !options || run(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        std::cerr << "gamehall: " << error.what() << '\n';
        return dynamic_cast<const platform::GraphicsError*>(&error) ? EXIT_FAILURE : kExitBadInput;
    }
}

} // namespace gamehall
