#pragma once

#include "VeskEngine/core/Runtime.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace gamehall {

/// The leak monitor: it watches objects that ought to end, and logs those that are still alive.
class GameMonitor {
public:
    /// How often update() checks, in the unit of its argument.
    static constexpr double memLeaksInterval = 1;

    void addTblToUnderMemLeakMonitor(std::string_view tblName, Object* tbl);

    /// The first update() after this checks at once.
    void start() { m_timeAccount = memLeaksInterval; }
    void update(double dt);

    /// The list of the watched objects that are alive; empty when there is none.
    std::string report();

private:
    void dropEnded();

    std::map<std::string, Ref<Object>> m_memLeakTbl;
    std::optional<double> m_timeAccount;
};

inline constinit Global<GameMonitor> g_GameMonitor;

} // namespace gamehall
