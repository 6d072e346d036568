// The type itself, and which reader a file goes to: its strips or intervals, or its decoder row by row.
#include "platform/render/Bitmap.h"

#include "platform/render/JpegIntervals.h"
#include "platform/render/PictureHeader.h"
#include "platform/render/PictureRows.h"
#include "platform/render/PngStrips.h"
#include "platform/render/Resampler.h"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

namespace gamehall::platform {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width)
    , height(height)
    , pixels(static_cast<size_t>(width) * height, fill)
{
}

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file)
{
    return load(file, std::nullopt);
}

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file, int width, int height)
{
    return load(file, std::pair{width, height});
}

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file, std::optional<std::pair<int, int>> size)
{
    const auto header = readPictureHeader(file);
    if (header && header->inStrips) {
        const auto [width, height] = size.value_or(std::pair{header->width, header->height});
        auto bitmap = header->format == PictureHeader::Format::Png
            ? decodeStrips(file, *header, width, height)
            : decodeIntervals(file, *header, width, height);
        if (bitmap)
            return bitmap;
    }
    const auto rows = header ? openRows(file, *header) : nullptr;
    if (!rows)
        return std::nullopt;

    const auto [width, height] = size.value_or(std::pair{rows->width, rows->height});
    if (width == rows->width && height == rows->height) {
        // Each row is decoded where it belongs.
        Bitmap bitmap = unsetBitmap(width, height);
        for (int y = 0; y < height; ++y) {
            if (!rows->read(&bitmap.at(0, y)))
                return std::nullopt;
        }
        bitmap.knownOpaque = rows->opaque;
        return rows->finish() ? std::optional(std::move(bitmap)) : std::nullopt;
    }
    Bitmap bitmap = resampleDecoded(*rows, width, height);
    // Blends of opaque pixels are opaque.
    bitmap.knownOpaque = rows->opaque;
    return rows->finish() ? std::optional(std::move(bitmap)) : std::nullopt;
}

Bitmap Bitmap::resampled(int toWidth, int toHeight) const
{
    return resample(*this, toWidth, toHeight);
}

bool Bitmap::isOpaque() const
{
    if (knownOpaque)
        return true;
    // A block at a time, each taken whole and without a branch, so that many pixels go at once: the
    // first frame asks this of every picture that it shows.
    constexpr size_t kBlock = 1024;
    static_assert(sizeof(Pixel) == sizeof(uint32_t));
    constexpr auto kOpaque = std::bit_cast<uint32_t>(Pixel{.a = 255});
    const std::span<const Pixel> all(pixels);
    for (size_t start = 0; start < all.size(); start += kBlock) {
        uint32_t common = ~uint32_t{0};
        for (const Pixel pixel : all.subspan(start, std::min(kBlock, all.size() - start)))
            common &= std::bit_cast<uint32_t>(pixel);
        if ((common & kOpaque) != kOpaque)
            return false;
    }
    return true;
}

void Bitmap::swapRedAndBlue()
{
    for (Pixel& pixel : pixels)
        std::swap(pixel.r, pixel.b);
}

bool Bitmap::savePng(const std::filesystem::path& file) const
{
    return writePng(*this, file);
}

Bitmap unsetBitmap(int width, int height)
{
    Bitmap result;
    result.width = width;
    result.height = height;
    result.pixels.resize(static_cast<size_t>(width) * height);
    return result;
}

} // namespace gamehall::platform
