// How a text is to be set. All lengths are in layout units.
#pragma once

#include "platform/render/Geometry.h"
#include "platform/render/RenderConstants.h"

#include <optional>
#include <string>

namespace gamehall {

struct TextShadow {
    double radius = 0;
    double dx = 0;
    double dy = 0;
    Color color;

    bool operator==(const TextShadow&) const = default;
};

} // namespace gamehall

namespace gamehall::platform {

struct TextStyle {
    /// The least size of the picture, in which the text is aligned. It grows to hold the whole text.
    Size box;
    Align align = kAlignLeft;
    /// A font family; empty for the default.
    std::string fontName;
    double fontSize = 24;
    Color color;
    /// Breaks lines at line feeds and, when the box has a width, at that width.
    bool multiLines = false;
    bool bold = false;
    bool italic = false;
    std::optional<TextShadow> shadow;

    bool operator==(const TextStyle&) const = default;
};

} // namespace gamehall::platform
