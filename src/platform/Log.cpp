#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace gamehall {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::vector<const LogSink::Write*> sinks;
    std::optional<uint32_t> color;
    bool enabled = true;
    bool insideSink = false;
};

LogState& state()
{
    static LogState instance;
    return instance;
}

void writeToConsole(LogLevel level, std::string_view text, std::optional<uint32_t> color)
{
    std::string line = fmt::format("{}{}", level == LogLevel::Error ? "error: " : "", text);
    if (color && isatty(STDERR_FILENO))
        line = fmt::format(
            "\033[38;2;{};{};{}m{}\033[0m", *color >> 16 & 0xFF, *color >> 8 & 0xFF, *color & 0xFF, line);
    line += '\n';
    // Not fmt::print, which throws when standard error is closed.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

/// Points standard error at /dev/null while it lives.
class StandardErrorAside {
public:
    StandardErrorAside()
        : m_nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC))
        , m_saved(m_nowhere < 0 ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0))
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_nowhere, STDERR_FILENO);
    }
    StandardErrorAside(const StandardErrorAside&) = delete;
    StandardErrorAside& operator=(const StandardErrorAside&) = delete;
    ~StandardErrorAside()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
        }
        if (m_nowhere >= 0)
            close(m_nowhere);
    }

private:
    int m_nowhere;
    int m_saved;
};

} // namespace

void logLine(LogLevel level, std::string_view text)
{
    const std::string line = maskSecrets(text);
    LogState& log = state();
    const std::lock_guard lock(log.mutex);
    const auto color = std::exchange(log.color, std::nullopt);
    if (log.enabled || level != LogLevel::Info)
        writeToConsole(level, line, color);

    // A sink that logs its own failure must not hear of it.
    if (std::exchange(log.insideSink, true))
        return;
    for (const LogSink::Write* write : log.sinks)
        (*write)(level, line);
    log.insideSink = false;
}

void setLogEnabled(bool enabled)
{
    const std::lock_guard lock(state().mutex);
    state().enabled = enabled;
}

bool isLogEnabled()
{
    const std::lock_guard lock(state().mutex);
    return state().enabled;
}

void whileLibrariesAreQuiet(const std::function<void()>& step)
{
    const std::lock_guard lock(state().mutex);
    std::optional<StandardErrorAside> aside;
    if (!state().enabled)
        aside.emplace();
    step();
}

void setLogColor(uint32_t color)
{
    const std::lock_guard lock(state().mutex);
    state().color = color;
}

LogSink::LogSink(Write write)
    : m_write(std::move(write))
{
    const std::lock_guard lock(state().mutex);
    state().sinks.push_back(&m_write);
}

LogSink::~LogSink()
{
    const std::lock_guard lock(state().mutex);
    std::erase(state().sinks, &m_write);
}

} // namespace gamehall
