#pragma once

#include "platform/render/Picture.h"
#include "platform/text/TextStyle.h"

#include <memory>
#include <string_view>

namespace gamehall::platform {

/// Sets texts with Pango. A text is measured at once and rasterised when it is first drawn. Invalid UTF-8
/// shows as replacement marks, and a text too long for any screen is cut.
class TextEngine {
public:
    TextEngine();
    ~TextEngine();

    /// Has the system's font configuration read on a thread of Pango's own, which takes a while, so that
    /// the first text need not wait for all of it. Called early, it overlaps with the opening of the window.
    static void startFindingFonts();

    Picture set(std::string_view text, const TextStyle& style, double layoutScale);

private:
    struct Fonts;
    /// Made for the first text, since finding the fonts takes a while.
    std::unique_ptr<Fonts> m_fonts;
};

} // namespace gamehall::platform
