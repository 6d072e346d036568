#include "platform/render/Bitmap.h"

#include "platform/render/PictureHeader.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <span>
#include <system_error>
#include <thread>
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

/// For each pixel of the new size along one axis: the two old ones that it lies between, and the weight of
/// the second, in 256ths.
struct Tap {
    int first;
    int second;
    int weight;
};

std::vector<Tap> tapsAlong(int from, int to)
{
    std::vector<Tap> result(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        const double at = std::max((i + 0.5) * from / to - 0.5, 0.0);
        const int first = std::min(static_cast<int>(at), from - 1);
        result[static_cast<size_t>(i)] = {
            first, std::min(first + 1, from - 1), static_cast<int>(std::lround((at - first) * 256))};
    }
    return result;
}

/// Old rows blended across once, into the new width with each channel in 256ths (at most 255 * 256, which
/// fits). The two that the new row lies between are kept.
class BlendedRows {
public:
    explicit BlendedRows(const std::vector<Tap>& across)
        : m_across(across)
    {
        for (std::vector<uint16_t>& row : m_rows)
            row.resize(across.size() * kPixelBytes);
    }

    template <class Rows>
    const uint16_t* row(int y, Rows& rowOf)
    {
        for (size_t slot = 0; slot < m_rows.size(); ++slot) {
            if (m_numbers[slot] == y)
                return m_rows[m_last = slot].data();
        }
        m_last = 1 - m_last;
        uint16_t* row = m_rows[m_last].data();
        m_numbers[m_last] = y;
        const auto* source = reinterpret_cast<const uint8_t*>(rowOf(y));
        for (const Tap& column : m_across) {
            const uint8_t* left = source + ptrdiff_t{column.first} * kPixelBytes;
            const uint8_t* right = source + ptrdiff_t{column.second} * kPixelBytes;
            for (int channel = 0; channel < kPixelBytes; ++channel)
                *row++ = static_cast<uint16_t>(
                    left[channel] * (256 - column.weight) + right[channel] * column.weight);
        }
        return m_rows[m_last].data();
    }

private:
    const std::vector<Tap>& m_across;
    std::array<std::vector<uint16_t>, 2> m_rows;
    std::array<int, 2> m_numbers{-1, -1};
    size_t m_last = 0;
};

/// The new rows that `down` gives, each blended down from the two old rows that it lies between.
template <class Rows>
void resampleRows(
    BlendedRows& blended, std::span<const Tap> down, Rows& rowOf, uint8_t* output, size_t rowBytes)
{
    for (const Tap& row : down) {
        const uint16_t* upper = blended.row(row.first, rowOf);
        const uint16_t* lower = blended.row(row.second, rowOf);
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
}

/// A screenful takes tens of milliseconds to resample on one thread, and a screen's background often holds up
/// its first frame, so the rows of a large picture are shared among a few threads.
constexpr int64_t kLeastPixelsForBand = 256 * 1024;
constexpr unsigned kMostBands = 8;

int bandsFor(int width, int height)
{
    const auto most = static_cast<int64_t>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostBands));
    return static_cast<int>(std::clamp(int64_t{width} * height / kLeastPixelsForBand, int64_t{1}, most));
}

/// Each new pixel blended from the four old ones nearest to its centre. `makeRows()` gives a reader of old
/// rows for each band of new ones, which may run on a thread of its own: `rows(y)` gives the old row y; the
/// rows are asked for in order, each at most once, and each is read before the next is asked for.
template <class MakeRows>
Bitmap resample(int fromWidth, int fromHeight, int toWidth, int toHeight, const MakeRows& makeRows)
{
    static_assert(sizeof(Pixel) == kPixelBytes);
    if (fromWidth == 0 || fromHeight == 0)
        return Bitmap(toWidth, toHeight);
    // Every pixel is written below, by the bands' threads, which also take the first touch of its pages.
    Bitmap result;
    result.width = toWidth;
    result.height = toHeight;
    result.pixels.resize(static_cast<size_t>(toWidth) * toHeight);
    const std::vector<Tap> across = tapsAlong(fromWidth, toWidth);
    const std::vector<Tap> down = tapsAlong(fromHeight, toHeight);
    const size_t rowBytes = static_cast<size_t>(toWidth) * kPixelBytes;
    auto* output = reinterpret_cast<uint8_t*>(result.pixels.data());

    // Everything that a band needs is made here, so that its thread allocates nothing.
    using Reader = decltype(makeRows());
    struct Band {
        BlendedRows blended;
        Reader rows;
        std::span<const Tap> down;
        uint8_t* output;
    };
    const int bandCount = bandsFor(toWidth, toHeight);
    std::vector<Band> bands;
    bands.reserve(static_cast<size_t>(bandCount));
    for (int band = 0; band < bandCount; ++band) {
        const size_t first = down.size() * static_cast<size_t>(band) / static_cast<size_t>(bandCount);
        const size_t last = down.size() * static_cast<size_t>(band + 1) / static_cast<size_t>(bandCount);
        bands.push_back({BlendedRows(across), makeRows(), std::span(down).subspan(first, last - first),
            output + first * rowBytes});
    }
    const auto run = [rowBytes](Band& band) {
        resampleRows(band.blended, band.down, band.rows, band.output, rowBytes);
    };
    std::vector<std::jthread> helpers;
    size_t started = 1;
    for (; started < bands.size(); ++started) {
        try {
            helpers.emplace_back([&run, &band = bands[started]] { run(band); });
        } catch (const std::system_error&) {
            // No thread to be had: the rest are made here.
            break;
        }
    }
    run(bands.front());
    for (size_t band = started; band < bands.size(); ++band)
        run(bands[band]);
    helpers.clear();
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
    // Each row is read when it is blended, into the same place, so that a band holds only one at a time.
    const auto makeRows = [&surface] {
        return [&surface, row = std::vector<Pixel>(static_cast<size_t>(surface->w))](int y) mutable {
            readRow(*surface, y, row.data());
            return static_cast<const Pixel*>(row.data());
        };
    };
    return resample(surface->w, surface->h, width, height, makeRows);
}

Bitmap Bitmap::resampled(int toWidth, int toHeight) const
{
    return resample(width, height, toWidth, toHeight, [this] { return [this](int y) { return &at(0, y); }; });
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
