#include "platform/Log.h"

#include <cstdio>

namespace gamehall {

void logLine(LogLevel level, std::string_view text)
{
    fmt::print(stderr, "{}{}\n", level == LogLevel::Error ? "error: " : "", text);
}

} // namespace gamehall
