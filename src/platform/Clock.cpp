#include "platform/Clock.h"

#include <array>
#include <stdexcept>

namespace gamehall::platform {
namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;

constexpr int64_t kVirtualStartMs = 1'767'268'800'000; // 2026-01-01 12:00 UTC

} // namespace

Clock::Clock(Kind kind)
    : m_kind(kind)
{
}

void Clock::advance(Duration step)
{
    if (!isVirtual())
        throw std::logic_error("only a virtual clock can be advanced");
    m_virtualElapsed += step;
}

Clock::Duration Clock::elapsed() const
{
    return isVirtual() ? m_virtualElapsed : std::chrono::steady_clock::now() - m_start;
}

int64_t Clock::nowMs() const
{
    return duration_cast<milliseconds>(elapsed()).count();
}

int64_t Clock::unixTime() const
{
    return unixTimeMs() / std::milli::den;
}

int64_t Clock::unixTimeMs() const
{
    if (isVirtual())
        return kVirtualStartMs + nowMs();
    return duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm Clock::localTime() const
{
    const std::time_t now = unixTime();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string Clock::formatLocalTime(const char* pattern) const
{
    const std::tm local = localTime();
    std::array<char, 128> text{};
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &local)};
}

} // namespace gamehall::platform
