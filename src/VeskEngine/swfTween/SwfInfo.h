// A timeline as it is exported from the display list of an SWF movie. See docs/animation.md for its file.
#pragma once

#include "VeskEngine/core/DrawingAdapters.h"
#include "VeskEngine/core/SpriteSheet.h"
#include "wire/Json.h"

#include <memory>
#include <variant>
#include <vector>

namespace gamehall {

/// a, b, c, d, tx, ty: takes (x, y) to (a x + c y + tx, b x + d y + ty), in layout units.
using SwfMatrix = std::array<double, 6>;

struct SwfDefine {
    int character = 0;
    int imageIndex = 0;
};

/// What is absent stays as it is.
struct SwfPlace {
    int depth = 0;
    /// 0 changes the object that is there.
    int character = 0;
    std::optional<SwfMatrix> matrix;
    std::optional<ColorTransform> color;
    /// Above 0, the object masks those above it up to this depth.
    int clipDepth = 0;
    /// Makes the object an empty node for the player's owner to fill.
    std::optional<std::string> nodeName;
};

struct SwfRemove {
    int depth = 0;
};

using SwfOperation = std::variant<SwfDefine, SwfPlace, SwfRemove>;

struct SwfInfo {
    /// The asset "timelines/<module path>.json". Nothing, with a log line, when it is missing or malformed.
    static std::optional<SwfInfo> load(std::string_view modulePath);
    /// Passes over malformed operations. Nothing without a frame rate and a list of frames.
    static std::optional<SwfInfo> fromJson(const Json& record);

    double fps = 24;
    int fnum = 0;
    double width = 0;
    double height = 0;
    std::vector<std::vector<SwfOperation>> frames;
    /// The sheet itself; null when the player's owner has to give one.
    std::shared_ptr<const SpriteSheet> imagePinMapName;
    /// Image 3 is the frame "<imageName>_3.png".
    std::string imageName;
};

} // namespace gamehall
