#include "platform/render/Bitmap.h"

#include "platform/render/PictureHeader.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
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

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width)
    , height(height)
    , pixels(static_cast<size_t>(width) * height, fill)
{
}

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file)
{
    const auto header = readPictureHeader(file);
    if (!header)
        return std::nullopt;
    Surface surface(decode(file, header->format), &SDL_FreeSurface);
    if (surface && !isPlainRgb(*surface))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    const int step = surface->format->BytesPerPixel;
    for (int y = 0; y < bitmap.height; ++y) {
        const uint8_t* source = static_cast<const uint8_t*>(surface->pixels) + ptrdiff_t{y} * surface->pitch;
        for (Pixel& pixel : std::span(&bitmap.at(0, y), static_cast<size_t>(bitmap.width))) {
            const uint8_t alpha = step == kPixelBytes ? source[3] : 255;
            if (alpha == 255)
                pixel = {source[2], source[1], source[0], alpha};
            else if (alpha > 0)
                pixel = {premultiplied(source[2], alpha), premultiplied(source[1], alpha),
                    premultiplied(source[0], alpha), alpha};
            source += step;
        }
    }
    return bitmap;
}

Bitmap Bitmap::resampled(int toWidth, int toHeight) const
{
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
    if (width == 0 || height == 0)
        return result;
    const std::vector<Tap> across = taps(width, toWidth);
    const std::vector<Tap> down = taps(height, toHeight);
    for (int y = 0; y < toHeight; ++y) {
        const Tap& row = down[static_cast<size_t>(y)];
        for (int x = 0; x < toWidth; ++x) {
            const Tap& column = across[static_cast<size_t>(x)];
            const Pixel corners[] = {at(column.first, row.first), at(column.second, row.first),
                at(column.first, row.second), at(column.second, row.second)};
            for (const auto channel : {&Pixel::b, &Pixel::g, &Pixel::r, &Pixel::a}) {
                const int top =
                    corners[0].*channel * (256 - column.weight) + corners[1].*channel * column.weight;
                const int bottom =
                    corners[2].*channel * (256 - column.weight) + corners[3].*channel * column.weight;
                result.at(x, y).*channel =
                    static_cast<uint8_t>((top * (256 - row.weight) + bottom * row.weight + (1 << 15)) >> 16);
            }
        }
    }
    return result;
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
