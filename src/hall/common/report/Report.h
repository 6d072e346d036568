#pragma once

#include "VeskEngine/core/Runtime.h"
#include "hall/common/report/ReportEvent.h"

#include <cstdint>
#include <string_view>

namespace gamehall {

/// Counts what users do on the event server, and hands event and error texts to the host's own reporting.
/// Nobody waits for a report, and one that fails is dropped.
class Report {
public:
    /// `usageEvent` is a text of ReportEvent.
    void reportD(std::string_view usageEvent, int64_t count = 1) const;
    void event(std::string_view text) const;
    void error(std::string_view text) const;
};

inline constinit Global<Report> g_Report;

} // namespace gamehall
