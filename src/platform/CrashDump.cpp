#include "platform/CrashDump.h"

#include <array>
#include <climits>
#include <csignal>
#include <cstring>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gamehall::platform {
namespace {

constexpr int kMaxFrames = 64;

// A signal handler may not allocate, so the path waits here.
std::array<char, PATH_MAX> s_file{};

void onCrash(int signal)
{
    const int file = open(s_file.data(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    if (file >= 0) {
        const char* name = sigabbrev_np(signal);
        std::array<void*, kMaxFrames> frames{};
        if (write(file, name, std::strlen(name)) > 0 && write(file, "\n", 1) > 0)
            backtrace_symbols_fd(frames.data(), backtrace(frames.data(), kMaxFrames), file);
        close(file);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void writeDumpOnCrash(const std::filesystem::path& file)
{
    s_file = {};
    file.string().copy(s_file.data(), s_file.size() - 1);
    // The first call loads a library, which the handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        struct sigaction former {};
        if (sigaction(signal, nullptr, &former) == 0 && former.sa_handler == SIG_DFL)
            std::signal(signal, onCrash);
    }
}

} // namespace gamehall::platform
