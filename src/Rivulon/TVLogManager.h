#pragma once

#include "platform/Log.h"

#include <filesystem>
#include <optional>

namespace gamehall {

/// Lays the saved settings over g_ProjectConfig. At debug level 2 it then copies the log into a file for as
/// long as it lives, and deletes the log files that are more than a day old.
class TVLogManager {
public:
    /// `isScrError` keeps the desktop's one log file, which every other start empties.
    explicit TVLogManager(bool isScrError = false);

private:
    void startLog(const std::filesystem::path& file);

    std::optional<LogSink> m_sink;
};

} // namespace gamehall
