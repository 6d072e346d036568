#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gamehall {

/// Any type but Scr counts as a package patch.
enum class kUpdateType { Scr = 0, Apk = 1 };

/// Describes one version of the application and the patch that leads to it. Its file holds a JSON object.
struct UpdateManifest {
    static constexpr int64_t kDefaultSize = 100 * 1024;

    /// Nothing when the file is missing or lacks a field of the right kind.
    static std::optional<UpdateManifest> read(const std::string& file);

    int ver = 0;
    std::string patchMd5;
    /// Of the package that the merge must produce.
    std::string newApkMd5;
    /// Of the patch, in bytes.
    int64_t size = kDefaultSize;
    kUpdateType type = kUpdateType::Scr;
    /// The release notes, a line each.
    std::vector<std::string> info;
};

} // namespace gamehall
