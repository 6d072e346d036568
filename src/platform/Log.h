// The one log of the process. Every layer writes its lines through these functions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace gamehall {

/// Errors and notices always reach standard error; the rest only while the log is on.
enum class LogLevel {
    Info,
    /// Something that the user asked for and that the program cannot do, such as playing sound.
    Notice,
    Error,
};

/// Masks the secrets in the text and writes it to standard error and to every LogSink. Any thread may log.
void logLine(LogLevel level, std::string_view text);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args)
{
    logLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logNotice(fmt::format_string<Args...> format, Args&&... args)
{
    logLine(LogLevel::Notice, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args)
{
    logLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// While the log is off, only errors and notices reach standard error. Sinks still get every line.
void setLogEnabled(bool enabled);
bool isLogEnabled();
/// Runs `step` with standard error pointed at nothing, unless the log is on: for libraries that write their
/// complaints there themselves. What other threads log meanwhile waits until it is over.
void whileLibrariesAreQuiet(const std::function<void()>& step);
/// The colour (0xRRGGBB) of the next line, when standard error is a terminal.
void setLogColor(uint32_t color);

/// The text with "***" for the value of every field whose name marks a session id, token, password, receipt,
/// signature or key. It knows JSON, also escaped inside other JSON, record dumps and `name=value`.
std::string maskSecrets(std::string_view text);

/// Gets every line of the log, masked, for as long as it lives.
class LogSink {
public:
    using Write = std::function<void(LogLevel, std::string_view)>;

    explicit LogSink(Write write);
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    ~LogSink();

private:
    Write m_write;
};

} // namespace gamehall
