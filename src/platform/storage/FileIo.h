// Whole files, and paths that must not leave their folder. Nothing here throws; any thread may call it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gamehall::platform {

using Path = std::filesystem::path;

bool isFile(const Path& path);
std::optional<std::string> readFile(const Path& path);
/// Writes a temporary file and renames it, so that a reader finds the old bytes or the new ones, also after a
/// power cut. Missing folders are made.
bool writeFile(const Path& path, std::string_view bytes);
bool appendToFile(const Path& path, std::string_view bytes);

/// Whether `path` lies below `folder` once ".." and links are resolved. Neither has to exist.
bool isInside(const Path& folder, const Path& path);
/// The path of `name` below `folder`, or nothing when it would lie elsewhere. `name` may be absolute.
std::optional<Path> resolveInside(const Path& folder, std::string_view name);

/// The folder of the running executable.
Path executableFolder();

} // namespace gamehall::platform
