// The one log of the process. Every layer writes its lines through these functions.
#pragma once

#include <string_view>

#include <fmt/format.h>

namespace gamehall {

enum class LogLevel { Info, Error };

void logLine(LogLevel level, std::string_view text);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args)
{
    logLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args)
{
    logLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace gamehall
