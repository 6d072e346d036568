#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace gamehall {

/// How far a module's update has come, as it is saved.
namespace ModStep {
inline constexpr std::string_view kDownload = "download";
/// Downloaded, to be unpacked.
inline constexpr std::string_view kZip = "zip";
/// Unpacked, to be copied.
inline constexpr std::string_view kCopy = "copy";
inline constexpr std::string_view kFinish = "finish";
} // namespace ModStep

struct ModCacheEntry {
    /// One of ModStep, unless the saved text is damaged.
    std::optional<std::string> step;
    /// The patch that `step` speaks of.
    std::optional<std::string> name;
    std::optional<std::string> zipFilePath;
    std::optional<std::string> zipDir;
    std::optional<std::string> md5;
    std::optional<std::string> copyDir;
    /// Whether `zipDir` holds patches that the next start-up must copy to `copyDir`.
    std::optional<bool> updateBackgroundCopy;
    /// The module's version when the entry was written. The entry is void for any other.
    std::optional<int> updateVersionCode;
    std::optional<std::string> msgStr;
};

/// The state of the module updates by module id, which the host keeps in a record of its own.
using ModCache = std::map<int, ModCacheEntry>;

/// Empty when nothing readable is stored.
ModCache loadModCache();
void storeModCache(const ModCache& cache);

} // namespace gamehall
