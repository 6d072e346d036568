// Timers and paths for the atom animations and for the editor that makes them.
#pragma once

#include "VeskEngine/core/Anim.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace gamehall::AtomAnimUtils {

/// Null without a callback. Dropping the result cancels the call.
std::unique_ptr<AnimBase> delayCall(double delay, Callback<void()> callback, AnimMode animType = kAnimNormal);

/// The answer of checkPath() that would mean an unusable path. It throws instead, so a caller that compares
/// with this never meets it.
inline constexpr int ATOM_ANIM_PATH_ERROR = -1;
/// 0 for a path that is not empty; throws std::invalid_argument for an empty one.
int checkPath(std::string_view path);
/// The module path of a table file: what follows the folder "scripts", up to the first dot.
std::string genRelativePath(std::string_view path);
/// The last piece of a module path, which is the name of its table.
std::string getClassName(std::string_view path);
/// Each character of `separators` separates, and no piece is empty.
std::vector<std::string> mysplit(std::string_view text, std::string_view separators = " \t\n\v\f\r");

/// The folder below which the converter puts its tables: that of the editor's project, when the script
/// storage lies in one, and else the script storage itself.
std::filesystem::path scriptsFolder();

} // namespace gamehall::AtomAnimUtils
