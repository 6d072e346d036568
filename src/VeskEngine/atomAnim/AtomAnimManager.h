#pragma once

#include "VeskEngine/atomAnim/AtomAnimNode.h"

namespace gamehall {

struct PlayAnimOptions {
    DrawingBase* parent = nullptr;
    std::optional<Point> position;
    /// Without it, the caller releases the animation.
    bool autoRelease = true;
};

/// Plays atom-animation tables by their module path (see docs/animation.md).
class AtomAnimManager {
public:
    static AtomAnimManager& getInstance();
    static void releaseInstance();

    /// The animation starts 200 ms later. Null when the file's table is not named like the file. An empty
    /// path throws std::invalid_argument, and a missing or faulty table a LayoutError.
    static AtomAnimNode* playAnim(const std::string& scrPath, const PlayAnimOptions& options = {});
};

} // namespace gamehall
