#pragma once

#include "VeskEngine/ui/Node.h"

#include <optional>
#include <string>

namespace gamehall {

/// What is absent of `x`, `y` and `id` is chosen at random.
struct BalloonData {
    /// The content for showBalloonExt().
    DrawingBase* components = nullptr;
    /// The content for showBalloon(), in white.
    std::string text = " ";
    double fontSize = kDefaultFontSize;
    /// The balloon's right end and vertical middle.
    std::optional<double> x;
    std::optional<double> y;
    /// The style, 1 or 2.
    std::optional<int> id;
    /// The milliseconds before it fades and destroys itself. With 0 or less it stays, and is the caller's.
    double removeTime = 1500;
    /// Turns the tip from the right to the left; when absent, in the left half of the screen.
    std::optional<bool> flipX;
};

/// The layer of the speech balloons, above the scenes and dialogs. A caller may move a balloon into a view of
/// its own, where it is aligned to the left edge when mirrored and to the right edge otherwise.
class TBalloon : public Node {
public:
    /// Null without `components`.
    static DrawingBase* showBalloonExt(const BalloonData& data);
    static DrawingBase* showBalloon(BalloonData data);

    TBalloon();
};

} // namespace gamehall
