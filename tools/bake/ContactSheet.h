// A page of pictures with their names, for looking over one's work.
#pragma once

#include "bake/Sources.h"

namespace gamehall::art {

/// Shows every picture and every frame ("<module path>/<frame>") whose name contains one of the patterns.
void saveContactSheet(
    const Sources& sources, const std::vector<std::string>& patterns, const Path& file, int scale);

} // namespace gamehall::art
