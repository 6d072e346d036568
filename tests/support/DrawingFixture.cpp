#include "support/DrawingFixture.h"

#include "VeskEngine/core/ResImage.h"
#include "VeskEngine/core/System.h"

namespace gamehall {
namespace {

platform::Pixel pixelOf(char letter)
{
    const auto full = [&](std::string_view letters) -> uint8_t {
        return letters.find(letter) == std::string_view::npos ? 0 : 255;
    };
    return {.b = full("bw"), .g = full("gw"), .r = full("rw"), .a = full("rgbwk")};
}

} // namespace

std::string DrawingFixture::paint(const std::vector<std::string>& rows, std::string name)
{
    platform::Bitmap bitmap(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.at(x, y) = pixelOf(rows[y][x]);
    }
    if (name.empty())
        name = fmt::format("painted{}.png", ++m_pictures);
    EXPECT_TRUE(bitmap.savePng(std::filesystem::path(System::getStorageImagePath()) / name));
    return name;
}

DrawingImage* DrawingFixture::image(const std::vector<std::string>& rows, Rect place)
{
    auto* drawing = create<DrawingImage>(ResImage(paint(rows), {}, kFilterNearest));
    drawing->setPos(place.x, place.y);
    drawing->setSize(place.size());
    return drawing;
}

testing::AssertionResult DrawingFixture::showsColors(const std::vector<std::pair<Point, Color>>& expected)
{
    constexpr int kRounding = 3;
    const platform::Bitmap screen = pixels();
    for (const auto& [point, color] : expected) {
        const auto [b, g, r, a] = screen.at(static_cast<int>(point.x), static_cast<int>(point.y));
        if (std::max({std::abs(r - color.r), std::abs(g - color.g), std::abs(b - color.b)}) > kRounding) {
            return testing::AssertionFailure() << fmt::format("({}, {}) is {} {} {}, not {} {} {}", point.x,
                       point.y, r, g, b, color.r, color.g, color.b);
        }
    }
    return testing::AssertionSuccess();
}

} // namespace gamehall
