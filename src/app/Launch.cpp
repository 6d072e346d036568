#include "app/Launch.h"

#include "platform/render/Window.h"

#include <csignal>
#include <cstdlib>
#include <iostream>

#include <malloc.h>

namespace gamehall {
namespace {

/// Left to itself, glibc raises this threshold after the first large picture, and from then on keeps the
/// memory of all the later ones when they are freed.
void returnLargeBlocksToTheSystem()
{
#ifdef M_MMAP_THRESHOLD
    constexpr int kLargeBlock = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

} // namespace

int launch(int argc, char** argv, const std::function<bool(const Options&)>& run)
{
    // A peer or a reader that has gone shows as a failed write.
    std::signal(SIGPIPE, SIG_IGN);
    returnLargeBlocksToTheSystem();
    try {
        const auto options = parseOptions({argv, argv + argc}, std::cout);
        return !options || run(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        std::cerr << "gamehall: " << error.what() << '\n';
        return dynamic_cast<const platform::GraphicsError*>(&error) ? EXIT_FAILURE : kExitBadInput;
    }
}

} // namespace gamehall
