#pragma once

#include <cstdint>
#include <optional>

namespace gamehall {

/// Tames the Apple TV remote, whose swipes produce keys faster than anyone can follow, and shuts its keys out
/// while the input-method editor is open.
class ClickFilter {
public:
    static ClickFilter& getInstance();

    /// True when the key follows the last one that passed too closely. Filtered keys do not prolong the wait.
    bool keydownSpeedControll();

    void setShieldKeyDown(bool shield) { m_shield = shield; }
    bool getShieldKeyDown() const { return m_shield; }

    /// True when a click has already passed within this second of the wall clock.
    bool limitQuickCLick();
    /// Whether `interval` seconds have gone by since the last click that passed.
    bool sumTime(int64_t interval);
    void setSumTime(int64_t seconds) { m_sumTime = seconds; }

private:
    std::optional<int64_t> m_beforeTime;
    int64_t m_lastTime = 0;
    int64_t m_sumTime = 0;
    bool m_shield = false;
};

} // namespace gamehall
