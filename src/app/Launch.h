#pragma once

#include "app/Options.h"

#include <functional>

namespace gamehall {

/// What both programs do in main(): reads the options and hands them to `run`, which returns whether all went
/// well. Whatever stops the start becomes one line on standard error. Returns the exit code.
int launch(int argc, char** argv, const std::function<bool(const Options&)>& run);

} // namespace gamehall
