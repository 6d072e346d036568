#pragma once

#include "VeskEngine/core/DrawingImage.h"
#include "support/EngineFixture.h"

namespace gamehall {

/// For tests that paint small pictures of their own and read the screen back.
class DrawingFixture : public EngineFixture {
protected:
    static constexpr Color kBlack{0, 0, 0};
    static constexpr Color kWhite{255, 255, 255};
    static constexpr Color kRed{255, 0, 0};
    static constexpr Color kGreen{0, 255, 0};
    static constexpr Color kBlue{0, 0, 255};

    using EngineFixture::EngineFixture;

    /// Writes a picture with one pixel for each letter and returns its name. r, g, b, w and k are red, green,
    /// blue, white and black; any other letter is clear.
    std::string paint(const std::vector<std::string>& rows, std::string name = {});
    /// An image of such a picture, unfiltered, at the root.
    DrawingImage* image(const std::vector<std::string>& rows, Rect place);

    /// Whether the screen has that colour, give or take rounding, at each of the pixels.
    testing::AssertionResult showsColors(const std::vector<std::pair<Point, Color>>& expected);

private:
    int m_pictures = 0;
};

} // namespace gamehall
