// Turns a score into sound files with sox.
#pragma once

#include "bake/Files.h"

namespace gamehall::art {

/// A score is a list of sox effect chains. Each one after the word "voice" makes a sound out of silence; they
/// are mixed, and the chain after the word "master" works on the mix. Each file's extension names its format.
void synthesise(const std::string& score, const std::vector<Path>& files);

} // namespace gamehall::art
