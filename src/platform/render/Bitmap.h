// Pixels in memory, and reading them from PNG and JPEG files at their own size or another.
#pragma once

#include "platform/render/PixelPages.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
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

constexpr int kPixelBytes = sizeof(Pixel);

/// Pixels in memory, the top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG file; nothing when it is damaged, unreasonably large or of another size than
    /// `readPictureHeader` finds. A JPEG's decoder makes up for data that are missing or spoilt, as far as it
    /// can.
    static std::optional<Bitmap> load(const std::filesystem::path& file);
    /// The same pixels as `load(file)->resampled(width, height)`, without ever holding the picture at its own
    /// size: the file is decoded a row at a time, and each row blended into the new size as it comes. Safe to
    /// call from several threads at once.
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
    /// Set in full by every constructor.
    std::vector<Pixel, UnsetAllocator<Pixel>> pixels;
    /// Every pixel is opaque, as is known without looking at them, such as those of a colour or grey JPEG:
    /// whatever lowers the alpha of one of them clears this.
    bool knownOpaque = false;

private:
    static std::optional<Bitmap> load(
        const std::filesystem::path& file, std::optional<std::pair<int, int>> size);
};

/// A picture whose every pixel is written afterwards, by the threads that also take the first touch of its
/// pages.
Bitmap unsetBitmap(int width, int height);

} // namespace gamehall::platform
