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
    int count(std::string_view text) const { return countIn(lines(), text); }
    /// The same among the notices and errors, which reach the terminal whether the log is on or not.
    int notices(std::string_view text) const
    {
        const std::lock_guard lock(m_mutex);
        return countIn(m_notices, text);
    }

    static int countIn(const std::vector<std::string>& lines, std::string_view text)
    {
        return static_cast<int>(std::ranges::count_if(
            lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_notices;
    LogSink m_sink{[this](LogLevel level, std::string_view line) {
        const std::lock_guard lock(m_mutex);
        m_lines.emplace_back(line);
        if (level != LogLevel::Info)
            m_notices.emplace_back(line);
    }};
};

} // namespace gamehall
