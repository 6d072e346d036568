// Everything in the folder "art", with its templates filled in.
#pragma once

#include "bake/Files.h"
#include "bake/Picture.h"

namespace gamehall::art {

struct Sheet {
    /// The name of the picture that holds the frames.
    std::string atlas;
    Pictures frames;
};

struct Sources {
    Pictures pictures;
    /// By module path.
    std::map<std::string, Sheet> sheets;
    /// By sound key.
    std::map<std::string, std::string> scores;
};

/// Throws, naming the file, at the first source that is malformed.
Sources readSources(const Path& folder);

} // namespace gamehall::art
