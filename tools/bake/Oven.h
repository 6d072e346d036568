// Bakes the sources into the assets, in parallel, redoing only what changed.
#pragma once

#include "bake/Sources.h"

#include <optional>

namespace gamehall::art {

struct OvenOptions {
    /// The folder "assets" of a build.
    Path output;
    /// Keeps results by the digest of their sources, for several builds to share.
    std::optional<Path> cache;
};

/// Also removes what an earlier bake made and no source makes any more. Returns the number of pictures,
/// sheets and sounds that were out of date. When some of them fail it bakes the rest and then throws.
int bake(const Sources& sources, const OvenOptions& options);

} // namespace gamehall::art
