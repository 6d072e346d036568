#include "platform/render/Bitmap.h"

#include "platform/render/PictureHeader.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace gamehall::platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kPixelBytes = sizeof(Pixel);

uint8_t premultiplied(uint8_t channel, uint8_t alpha)
{
    return static_cast<uint8_t>((channel * alpha + 127) / 255);
}

/// A downloaded file must not choose its decoder: only these two keep to the size that has been checked.
SDL_Surface* decode(const std::filesystem::path& file, PictureHeader::Format format)
{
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
    if (surface)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_BGRA32, 0));
    if (!surface)
        return std::nullopt;

    Bitmap bitmap;
    bitmap.width = surface->w;
    bitmap.height = surface->h;
    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Pixel*>(surface->pixels);
    bitmap.pixels.assign(first, first + static_cast<size_t>(surface->w) * surface->h);
    for (Pixel& pixel : bitmap.pixels) {
        if (const uint8_t alpha = pixel.a; alpha != 255)
            pixel = {premultiplied(pixel.b, alpha), premultiplied(pixel.g, alpha),
                premultiplied(pixel.r, alpha), alpha};
    }
    return bitmap;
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
