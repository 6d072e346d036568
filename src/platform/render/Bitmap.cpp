#include "platform/render/Bitmap.h"

#include "platform/render/PictureHeader.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <span>
#include <utility>

namespace gamehall::platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kPixelBytes = sizeof(Pixel);

uint8_t premultiplied(uint8_t channel, uint8_t alpha)
{
    return static_cast<uint8_t>((channel * alpha + 127) / 255);
}

/// What the decoders give for nearly every file. These are read as they are, which saves a copy.
bool isPlainRgb(SDL_Surface& surface)
{
    const Uint32 format = surface.format->format;
    return (format == SDL_PIXELFORMAT_RGBA32 || format == SDL_PIXELFORMAT_RGB24)
        && !SDL_HasColorKey(&surface);
}

/// A downloaded file must not choose its decoder: only these two keep to the size that has been checked.
SDL_Surface* decode(const std::filesystem::path& file, PictureHeader::Format format)
{
    // The decoders would do this themselves, but not safely from several threads.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromFile(file.c_str(), "rb"), &SDL_RWclose);
    const auto decoder = format == PictureHeader::Format::Png ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    return source ? decoder(source.get()) : nullptr;
}

/// Row y of a decoded surface, premultiplied, in a Bitmap's order of bytes.
void readRow(const SDL_Surface& surface, int y, Pixel* row)
{
    const int step = surface.format->BytesPerPixel;
    const uint8_t* source = static_cast<const uint8_t*>(surface.pixels) + ptrdiff_t{y} * surface.pitch;
    for (Pixel& pixel : std::span(row, static_cast<size_t>(surface.w))) {
        const uint8_t alpha = step == kPixelBytes ? source[3] : 255;
        if (alpha == 255)
            pixel = {source[2], source[1], source[0], alpha};
        else if (alpha > 0)
            pixel = {premultiplied(source[2], alpha), premultiplied(source[1], alpha),
                premultiplied(source[0], alpha), alpha};
        else
            pixel = {};
        source += step;
    }
}

/// Each new pixel blended from the four old ones nearest to its centre. `rowOf(y)` gives the old row y; the
/// rows are asked for in order, each at most once, and each is read before the next is asked for.
template <class Rows>
Bitmap resample(int fromWidth, int fromHeight, int toWidth, int toHeight, Rows&& rowOf)
{
    static_assert(sizeof(Pixel) == kPixelBytes);
    /// For each pixel of the new size along one axis: the two old ones that it lies between, and the weight
    /// of the second, in 256ths.
    struct Tap {
        int first;
        int second;
        int weight;
    };
    const auto taps = [](int from, int to) {
        std::vector<Tap> result(static_cast<size_t>(to));
        for (int i = 0; i < to; ++i) {
            const double at = std::max((i + 0.5) * from / to - 0.5, 0.0);
            const int first = std::min(static_cast<int>(at), from - 1);
            result[static_cast<size_t>(i)] = {
                first, std::min(first + 1, from - 1), static_cast<int>(std::lround((at - first) * 256))};
        }
        return result;
    };
    Bitmap result(toWidth, toHeight);
    if (fromWidth == 0 || fromHeight == 0)
        return result;
    const std::vector<Tap> across = taps(fromWidth, toWidth);
    const std::vector<Tap> down = taps(fromHeight, toHeight);
    const size_t rowBytes = static_cast<size_t>(toWidth) * kPixelBytes;

    // Each old row is blended across once, into the new width with each channel in 256ths (at most
    // 255 * 256, which fits). The two that the new row lies between are kept.
    std::array<std::vector<uint16_t>, 2> blended;
    std::array<int, 2> blendedNumbers{-1, -1};
    size_t lastBlended = 0;
    const auto blendedRow = [&](int y) -> const uint16_t* {
        for (size_t slot = 0; slot < blended.size(); ++slot) {
            if (blendedNumbers[slot] == y)
                return blended[lastBlended = slot].data();
        }
        lastBlended = 1 - lastBlended;
        std::vector<uint16_t>& row = blended[lastBlended];
        row.resize(rowBytes);
        blendedNumbers[lastBlended] = y;
        const auto* source = reinterpret_cast<const uint8_t*>(rowOf(y));
        for (size_t x = 0; x < across.size(); ++x) {
            const Tap& column = across[x];
            const uint8_t* left = source + ptrdiff_t{column.first} * kPixelBytes;
            const uint8_t* right = source + ptrdiff_t{column.second} * kPixelBytes;
            for (int channel = 0; channel < kPixelBytes; ++channel) {
                row[x * kPixelBytes + static_cast<size_t>(channel)] = static_cast<uint16_t>(
                    left[channel] * (256 - column.weight) + right[channel] * column.weight);
            }
        }
        return row.data();
    };
    auto* output = reinterpret_cast<uint8_t*>(result.pixels.data());
    for (int y = 0; y < toHeight; ++y) {
        const Tap& row = down[static_cast<size_t>(y)];
        const uint16_t* upper = blendedRow(row.first);
        const uint16_t* lower = blendedRow(row.second);
        const int upperWeight = 256 - row.weight;
        const int lowerWeight = row.weight;
        const auto blend = [&](size_t i) {
            return static_cast<uint8_t>((upper[i] * upperWeight + lower[i] * lowerWeight + (1 << 15)) >> 16);
        };
        // In blocks made in a local array, which the compiler can make in vector registers.
        constexpr size_t kBlock = 16;
        size_t i = 0;
        for (; i + kBlock <= rowBytes; i += kBlock) {
            std::array<uint8_t, kBlock> block{};
            for (size_t k = 0; k < kBlock; ++k)
                block[k] = blend(i + k);
            std::memcpy(output + i, block.data(), kBlock);
        }
        for (; i < rowBytes; ++i)
            output[i] = blend(i);
        output += rowBytes;
    }
    return result;
}

} // namespace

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
    if (!header)
        return std::nullopt;
    Surface surface(decode(file, header->format), &SDL_FreeSurface);
    if (surface && !isPlainRgb(*surface))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    const auto [width, height] = size.value_or(std::pair{surface->w, surface->h});
    if (width == surface->w && height == surface->h) {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y)
            readRow(*surface, y, &bitmap.at(0, y));
        return bitmap;
    }
    // Each row is read when it is blended, into the same place, so that only one is held at a time.
    std::vector<Pixel> row(static_cast<size_t>(surface->w));
    const auto rowOf = [&](int y) -> const Pixel* {
        readRow(*surface, y, row.data());
        return row.data();
    };
    return resample(surface->w, surface->h, width, height, rowOf);
}

Bitmap Bitmap::resampled(int toWidth, int toHeight) const
{
    return resample(width, height, toWidth, toHeight, [this](int y) { return &at(0, y); });
}

bool Bitmap::isOpaque() const
{
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

void Bitmap::swapRedAndBlue()
{
    for (Pixel& pixel : pixels)
        std::swap(pixel.r, pixel.b);
}

bool Bitmap::savePng(const std::filesystem::path& file) const
{
    // SDL only reads the pixels.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height,
                              kPixelBytes * 8, width * kPixelBytes, SDL_PIXELFORMAT_BGRA32),
        &SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace gamehall::platform
