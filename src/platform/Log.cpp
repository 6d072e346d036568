#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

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

} // namespace

void logLine(LogLevel level, std::string_view text)
{
    const std::string line = maskSecrets(text);
    LogState& log = state();
    const std::lock_guard lock(log.mutex);
    const auto color = std::exchange(log.color, std::nullopt);
    if (log.enabled || level == LogLevel::Error)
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
