#pragma once

#include "platform/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace gamehall {

/// Keeps the lines that are logged while it lives.
class LogCapture {
public:
    std::vector<std::string> lines() const
    {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }

    /// The number of lines that contain `text`.
    int count(std::string_view text) const
    {
        return static_cast<int>(std::ranges::count_if(
            lines(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    LogSink m_sink{[this](LogLevel, std::string_view line) {
        const std::lock_guard lock(m_mutex);
        m_lines.emplace_back(line);
    }};
};

} // namespace gamehall
