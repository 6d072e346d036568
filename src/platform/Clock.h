#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

namespace gamehall::platform {

/// The only source of time for the program. A virtual clock stands still until it is advanced, and always
/// starts on the same date.
class Clock {
public:
    enum class Kind { Real, Virtual };
    using Duration = std::chrono::nanoseconds;

    /// One frame at 60 frames a second, rounded up so that 60 of them make a whole second.
    static constexpr Duration kFrame{16'666'667};

    explicit Clock(Kind kind);

    bool isVirtual() const { return m_kind == Kind::Virtual; }
    /// Moves a virtual clock on.
    void advance(Duration step);

    /// The time since the clock was made. It never runs backwards.
    Duration elapsed() const;
    int64_t nowMs() const;

    /// The calendar time, in seconds and in milliseconds since 1970.
    int64_t unixTime() const;
    int64_t unixTimeMs() const;
    std::tm localTime() const;
    /// The local time in a pattern of strftime, such as "%H:%M".
    std::string formatLocalTime(const char* pattern) const;

private:
    Kind m_kind;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    Duration m_virtualElapsed{};
};

} // namespace gamehall::platform
