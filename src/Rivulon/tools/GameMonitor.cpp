#include "Rivulon/tools/GameMonitor.h"

#include "platform/Log.h"

namespace gamehall {

void GameMonitor::addTblToUnderMemLeakMonitor(std::string_view tblName, Object* tbl)
{
    // Also keeps the table small in a run that never reports, and frees the keys of reused addresses.
    dropEnded();
    m_memLeakTbl.try_emplace(fmt::format("{}@{}", tblName, fmt::ptr(tbl)), tbl);
}

void GameMonitor::update(double dt)
{
    if (!m_timeAccount)
        return;
    *m_timeAccount += dt;
    if (*m_timeAccount < memLeaksInterval)
        return;
    *m_timeAccount -= memLeaksInterval;
    if (const std::string text = report(); !text.empty())
        logInfo("{}", text);
}

std::string GameMonitor::report()
{
    dropEnded();
    if (m_memLeakTbl.empty())
        return {};
    std::string text = "memory leak monitoring,rightnow these tables is still valid:";
    for (const auto& [key, object] : m_memLeakTbl)
        text += fmt::format("  \n{} = {}", key, object->className());
    return text + "\nDoes it meet your expectation?";
}

void GameMonitor::dropEnded()
{
    std::erase_if(m_memLeakTbl, [](const auto& watched) { return !watched.second; });
}

} // namespace gamehall
