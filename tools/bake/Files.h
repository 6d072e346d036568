// Reading and finding the files of a bake. Every failure is thrown with the file's name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gamehall::art {

using Path = std::filesystem::path;

std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view bytes);

/// The files with this extension anywhere below the folder, sorted. A missing folder has none.
std::vector<Path> filesBelow(const Path& folder, std::string_view extension);

} // namespace gamehall::art
