#pragma once

#include <filesystem>

namespace gamehall::platform {

/// From now on a crash of the process leaves its signal and its call stack in the file. The dump holds no
/// memory contents, and so no secrets. A sanitizer that handles a signal keeps it.
void writeDumpOnCrash(const std::filesystem::path& file);

} // namespace gamehall::platform
