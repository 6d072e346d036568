// What the server says about the updates of the modules.
#pragma once

#include "wire/Json.h"

#include <map>
#include <vector>

namespace gamehall {

/// The server sends these as the texts "0" to "3". Any other counts as NoForce.
enum class kModUpdateType { NoUpdate, Full, Force, NoForce };
/// "1" is Background; any other text is Foreground.
enum class kModUpdateSType { Background, Foreground };

struct ModPatch {
    /// Whether it has an address, and a plain file name to be saved under.
    bool canBeFetched() const;

    int index = 0;
    std::string name;
    std::string url;
    std::string md5;
    int64_t fileSize = 0;
};

struct ModUpdate {
    bool hasUpdate() const { return type != kModUpdateType::NoUpdate; }
    bool isForced() const { return type == kModUpdateType::Force; }
    bool isBackground() const { return stype == kModUpdateSType::Background; }
    int patchCount() const { return static_cast<int>(info.size()); }
    int64_t totalSize() const;
    /// Null past the last one.
    const ModPatch* currentPatch() const;
    /// From 1; nothing when no patch has that name.
    std::optional<int> positionOf(std::string_view name) const;

    int moduleId = 0;
    kModUpdateType type = kModUpdateType::NoUpdate;
    kModUpdateSType stype = kModUpdateSType::Foreground;
    /// Whether the update ends with a restart of the application.
    bool restart = false;
    /// In the order in which they apply; never empty.
    std::vector<ModPatch> info;
    /// The position, from 1, of the patch being worked on.
    int downloadIndex_ = 1;
    /// The position of the first patch that may lie unpacked and not yet copied.
    int firstUncopied = 1;
};

using ModUpdateConfig = std::map<int, ModUpdate>;

/// Reads the member "result" of the reply, and drops the modules that are malformed.
ModUpdateConfig readModUpdateConfig(const Json& result);

} // namespace gamehall
