#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace gamehall::platform {

/// Premultiplied. The order of the bytes is that of Cairo and of most frame buffers.
struct Pixel {
    uint8_t b = 0;
    uint8_t g = 0;
    uint8_t r = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, the top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG file; nothing when it is damaged or unreasonably large.
    static std::optional<Bitmap> load(const std::filesystem::path& file);
    /// The same pixels as `load(file)->resampled(width, height)`, without ever holding the picture at its own
    /// size.
    static std::optional<Bitmap> load(const std::filesystem::path& file, int width, int height);
    bool savePng(const std::filesystem::path& file) const;

    /// At another size, each pixel blended from the four nearest to its centre, as a texture's linear
    /// sampling would give it.
    Bitmap resampled(int toWidth, int toHeight) const;

    bool isOpaque() const;
    void swapRedAndBlue();

    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

private:
    static std::optional<Bitmap> load(
        const std::filesystem::path& file, std::optional<std::pair<int, int>> size);
};

} // namespace gamehall::platform
