#pragma once

#include "VeskEngine/ui/Text.h"

#include <algorithm>

namespace gamehall {

/// Sets the text and, where it would be wider than `maxWidth`, scales it down about its centre. Unlike
/// setFittedText() it knows no smallest size, since the room's plates have nothing to spare.
inline void setSqueezedText(Text& view, std::string text, double maxWidth)
{
    view.setTextToFit(std::move(text));
    const double scale = std::min(1.0, maxWidth / view.getSize().width);
    view.setScale(scale, scale, true);
}

} // namespace gamehall
