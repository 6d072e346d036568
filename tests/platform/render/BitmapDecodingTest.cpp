// Pictures decoded a row at a time, straight into their size on the screen, compared with what SDL_image
// gave for the same files when it decoded them whole.

#include "platform/render/Bitmap.h"
#include "platform/render/JpegIntervals.h"
#include "platform/render/PictureHeader.h"
#include "platform/render/PictureRows.h"
#include "platform/render/Resampler.h"
#include "platform/render/RowGroups.h"
#include "platform/storage/FileIo.h"
#include "support/TempFolder.h"

#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
// After <cstdio>, which it needs.
#include <jpeglib.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <thread>
#include <vector>

namespace gamehall::platform {
namespace {

/// Samples that change from pixel to pixel in every channel, with clear, opaque and translucent pixels where
/// there is alpha.
unsigned sampleAt(int x, int y, int channel, bool isAlpha)
{
    const auto noise =
        static_cast<unsigned>(x * 37 + y * 101 + channel * 71) ^ static_cast<unsigned>(x * y * 13);
    if (!isAlpha)
        return noise * 2654435761U >> 16;
    const int kind = (x / 3 + y / 2) % 5;
    return kind == 0 ? 0 : kind == 1 ? 0xFFFF : noise * 40503U;
}

/// What a PNG file holds, as libpng writes it: rows of samples packed as the file keeps them.
struct PngPicture {
    int width = 0;
    int height = 0;
    int colourType = PNG_COLOR_TYPE_RGBA;
    int depth = 8;
    std::vector<uint8_t> rows;
    std::vector<png_color> palette;
    std::vector<uint8_t> paletteAlpha;
    std::optional<png_color_16> transparent;
    bool interlaced = false;

    size_t rowBytes() const
    {
        const int channels = colourType == PNG_COLOR_TYPE_RGBA ? 4
            : colourType == PNG_COLOR_TYPE_RGB                 ? 3
            : colourType == PNG_COLOR_TYPE_GRAY_ALPHA          ? 2
                                                               : 1;
        return (static_cast<size_t>(width) * channels * depth + 7) / 8;
    }
};

PngPicture pngPicture(int width, int height, int colourType, int depth)
{
    PngPicture picture{.width = width, .height = height, .colourType = colourType, .depth = depth};
    const size_t rowBytes = picture.rowBytes();
    const int channels = static_cast<int>(rowBytes * 8 / static_cast<size_t>(width * depth));
    const bool hasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0;
    picture.rows.resize(rowBytes * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        uint8_t* row = &picture.rows[rowBytes * static_cast<size_t>(y)];
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < channels; ++channel) {
                const unsigned sample = sampleAt(x, y, channel, hasAlpha && channel == channels - 1);
                const size_t bit = static_cast<size_t>(x * channels + channel) * depth;
                if (depth == 16) {
                    row[bit / 8] = static_cast<uint8_t>(sample >> 8);
                    row[bit / 8 + 1] = static_cast<uint8_t>(sample);
                } else {
                    const unsigned value = (sample >> 8) >> (8 - depth);
                    row[bit / 8] |= static_cast<uint8_t>(value << (8 - depth - bit % 8));
                }
            }
        }
    }
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        for (int entry = 0; entry < 1 << depth; ++entry)
            picture.palette.push_back({static_cast<uint8_t>(entry * 7), static_cast<uint8_t>(255 - entry),
                static_cast<uint8_t>(entry * entry)});
    }
    return picture;
}

bool writePng(const Path& file, const PngPicture& picture)
{
    std::FILE* output = std::fopen(file.c_str(), "wb");
    if (!output)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows;
    for (int y = 0; y < picture.height; ++y)
        rows.push_back(const_cast<png_bytep>(&picture.rows[picture.rowBytes() * static_cast<size_t>(y)]));
    png_color_16 transparent = picture.transparent.value_or(png_color_16{});
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        std::fclose(output);
        return false;
    }
    png_init_io(png, output);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height),
        picture.depth, picture.colourType, picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
        PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!picture.palette.empty())
        png_set_PLTE(png, info, picture.palette.data(), static_cast<int>(picture.palette.size()));
    if (!picture.paletteAlpha.empty())
        png_set_tRNS(
            png, info, picture.paletteAlpha.data(), static_cast<int>(picture.paletteAlpha.size()), nullptr);
    if (picture.transparent)
        png_set_tRNS(png, info, nullptr, 0, &transparent);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(output) == 0;
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

/// Of three colours (4:2:0 unless `wholeColour`), of grey, or of CMYK; with a restart marker after every
/// `restartRows` rows of blocks, if any.
bool writeJpeg(const Path& file, int width, int height, J_COLOR_SPACE space, bool progressive = false,
    bool wholeColour = false, int restartRows = 0)
{
    const int channels = space == JCS_GRAYSCALE ? 1 : space == JCS_CMYK ? 4 : 3;
    std::vector<uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Smooth enough that the picture compresses as photographs do, with some edges.
            for (int channel = 0; channel < channels; ++channel)
                pixels.push_back(
                    static_cast<uint8_t>((x * (channel + 1) + y * 2 + ((x / 16 + y / 16) % 2) * 90) & 255));
        }
    }
    std::FILE* output = std::fopen(file.c_str(), "wb");
    if (!output)
        return false;
    jpeg_compress_struct encoder{};
    JpegErrors errors{};
    encoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr info) {
        std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
    };
    if (setjmp(errors.escape) != 0) {
        jpeg_destroy_compress(&encoder);
        std::fclose(output);
        return false;
    }
    jpeg_create_compress(&encoder);
    jpeg_stdio_dest(&encoder, output);
    encoder.image_width = static_cast<JDIMENSION>(width);
    encoder.image_height = static_cast<JDIMENSION>(height);
    encoder.input_components = channels;
    encoder.in_color_space = space;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 85, TRUE);
    if (wholeColour)
        encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;
    if (progressive)
        jpeg_simple_progression(&encoder);
    encoder.restart_in_rows = restartRows;
    jpeg_start_compress(&encoder, TRUE);
    while (encoder.next_scanline < encoder.image_height) {
        JSAMPROW row = &pixels[static_cast<size_t>(encoder.next_scanline) * width * channels];
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    return std::fclose(output) == 0;
}

/// Premultiplied, as Bitmap decoded files before it read them a row at a time: SDL_image's surface, in its
/// own format where that is RGBA or RGB without a transparent colour, else converted to RGBA.
std::optional<Bitmap> decodedBySdl(const Path& file)
{
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const auto bytes = readFile(file);
    if (!bytes || bytes->empty())
        return std::nullopt;
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    Surface surface((static_cast<uint8_t>(bytes->front()) == 0x89 ? IMG_LoadPNG_RW : IMG_LoadJPG_RW)(source),
        &SDL_FreeSurface);
    SDL_RWclose(source);
    if (!surface)
        return std::nullopt;
    const Uint32 format = surface->format->format;
    if ((format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_RGB24)
        || SDL_HasColorKey(surface.get()))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;
    const int step = surface->format->BytesPerPixel;
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            const uint8_t* source =
                static_cast<const uint8_t*>(surface->pixels) + ptrdiff_t{y} * surface->pitch + x * step;
            const int alpha = step == 4 ? source[3] : 255;
            const auto times = [alpha](uint8_t channel) {
                return static_cast<uint8_t>((channel * alpha + 127) / 255);
            };
            bitmap.at(x, y) = alpha == 0
                ? Pixel{}
                : Pixel{times(source[2]), times(source[1]), times(source[0]), static_cast<uint8_t>(alpha)};
        }
    }
    return bitmap;
}

/// Shrunk in both directions, by more than half across, at its own size, enlarged, to one pixel, and shrunk
/// in one direction alone.
std::vector<std::pair<int, int>> sizesFor(int width, int height)
{
    return {{width * 3 / 5, height * 2 / 3}, {width / 3 + 1, height}, {width, height},
        {width + 13, height + 7}, {1, 1}, {width, height / 2 + 1}};
}

struct Decoding : testing::Test {
    /// Read whole and at every size, the file gives what SDL_image gave, resampled.
    void expectAsSdlGave(const Path& file, const std::string& name)
    {
        const auto expected = decodedBySdl(file);
        ASSERT_TRUE(expected) << name;
        const auto whole = Bitmap::load(file);
        ASSERT_TRUE(whole) << name;
        ASSERT_EQ(std::pair(whole->width, whole->height), std::pair(expected->width, expected->height))
            << name;
        EXPECT_EQ(whole->pixels, expected->pixels) << name;
        EXPECT_EQ(whole->isOpaque(), expected->isOpaque()) << name;
        for (const auto& [width, height] : sizesFor(expected->width, expected->height)) {
            const auto direct = Bitmap::load(file, width, height);
            ASSERT_TRUE(direct) << name << " at " << width << "x" << height;
            EXPECT_EQ(std::pair(direct->width, direct->height), std::pair(width, height));
            const Bitmap resampled = expected->resampled(width, height);
            EXPECT_EQ(direct->pixels, resampled.pixels) << name << " at " << width << "x" << height;
            EXPECT_EQ(direct->isOpaque(), resampled.isOpaque()) << name << " at " << width << "x" << height;
        }
    }

    Path write(const std::string& name, std::string_view bytes)
    {
        Path file = folder.path() / name;
        writeFile(file, bytes);
        return file;
    }

    TempFolder folder;
};

TEST_F(Decoding, APngOfEveryKindHasThePixelsThatSdlImageGave)
{
    constexpr int kWidth = 53;
    constexpr int kHeight = 37;
    std::vector<std::pair<std::string, PngPicture>> pictures;
    for (const int depth : {8, 16}) {
        for (const auto& [kind, type] :
            {std::pair("rgba", PNG_COLOR_TYPE_RGBA), std::pair("rgb", PNG_COLOR_TYPE_RGB),
                std::pair("grey", PNG_COLOR_TYPE_GRAY), std::pair("grey-alpha", PNG_COLOR_TYPE_GRAY_ALPHA)})
            pictures.emplace_back(
                fmt::format("{}-{}", kind, depth), pngPicture(kWidth, kHeight, type, depth));
    }
    for (const int depth : {1, 2, 4})
        pictures.emplace_back(
            fmt::format("grey-{}", depth), pngPicture(kWidth, kHeight, PNG_COLOR_TYPE_GRAY, depth));
    for (const int depth : {2, 4, 8})
        pictures.emplace_back(
            fmt::format("palette-{}", depth), pngPicture(kWidth, kHeight, PNG_COLOR_TYPE_PALETTE, depth));

    // One clear entry, which SDL_image made a transparent colour, and entries of every alpha.
    PngPicture keyed = pngPicture(kWidth, kHeight, PNG_COLOR_TYPE_PALETTE, 8);
    keyed.paletteAlpha = {255, 255, 255, 0, 255};
    pictures.emplace_back("palette-one-clear", keyed);
    PngPicture translucent = pngPicture(kWidth, kHeight, PNG_COLOR_TYPE_PALETTE, 8);
    for (int entry = 0; entry < 200; ++entry)
        translucent.paletteAlpha.push_back(static_cast<uint8_t>(entry * 53));
    pictures.emplace_back("palette-translucent", translucent);
    PngPicture coloured = pngPicture(kWidth, kHeight, PNG_COLOR_TYPE_RGB, 8);
    coloured.transparent =
        png_color_16{.red = coloured.rows[3], .green = coloured.rows[4], .blue = coloured.rows[5]};
    pictures.emplace_back("rgb-clear-colour", coloured);
    for (auto [name, picture] : std::vector(pictures)) {
        if (picture.colourType == PNG_COLOR_TYPE_RGBA || picture.colourType == PNG_COLOR_TYPE_PALETTE) {
            picture.interlaced = true;
            pictures.emplace_back(name + "-interlaced", picture);
        }
    }

    for (const auto& [name, picture] : pictures) {
        const Path file = folder.path() / (name + ".png");
        ASSERT_TRUE(writePng(file, picture)) << name;
        expectAsSdlGave(file, name);
    }
}

/// SDL_image gave no sensible pixels for a grey file with a transparent level; now it is clear.
TEST_F(Decoding, TheTransparentLevelOfAGreyPngIsClear)
{
    PngPicture picture = pngPicture(16, 1, PNG_COLOR_TYPE_GRAY, 8);
    for (int x = 0; x < 16; ++x)
        picture.rows[static_cast<size_t>(x)] = static_cast<uint8_t>(x * 16);
    picture.transparent = png_color_16{.gray = 32};
    const Path file = folder.path() / "grey.png";
    ASSERT_TRUE(writePng(file, picture));
    const auto bitmap = Bitmap::load(file);
    ASSERT_TRUE(bitmap);
    for (int x = 0; x < 16; ++x) {
        const auto level = static_cast<uint8_t>(x * 16);
        const Pixel expected = x == 2 ? Pixel{} : Pixel{level, level, level, 255};
        EXPECT_EQ(bitmap->at(x, 0), expected) << x;
    }
}

TEST_F(Decoding, AJpegOfEveryKindHasThePixelsThatSdlImageGave)
{
    const std::tuple<std::string, J_COLOR_SPACE, bool, bool> kinds[] = {{"colour", JCS_RGB, false, false},
        {"whole-colour", JCS_RGB, false, true}, {"grey", JCS_GRAYSCALE, false, false},
        {"progressive", JCS_RGB, true, false}, {"cmyk", JCS_CMYK, false, false}};
    for (const auto& [name, space, progressive, wholeColour] : kinds) {
        const Path file = folder.path() / (name + ".jpg");
        ASSERT_TRUE(writeJpeg(file, 61, 43, space, progressive, wholeColour)) << name;
        expectAsSdlGave(file, name);
        // Known to be opaque without a look at its pixels, where the decoder leaves them all opaque.
        EXPECT_EQ(Bitmap::load(file)->knownOpaque, space != JCS_CMYK) << name;
    }
}

/// Large enough that the calling thread decodes while helpers blend, the most of them and fewer.
TEST_F(Decoding, ALargePictureIsBlendedByHelpersWhileItDecodes)
{
    constexpr int kWidth = 1400;
    constexpr int kHeight = 1000;
    const Path png = folder.path() / "large.png";
    ASSERT_TRUE(writePng(png, pngPicture(kWidth, kHeight, PNG_COLOR_TYPE_RGBA, 8)));
    const Path jpeg = folder.path() / "large.jpg";
    ASSERT_TRUE(writeJpeg(jpeg, kWidth, kHeight, JCS_RGB));
    for (const Path& file : {png, jpeg}) {
        const auto expected = decodedBySdl(file);
        ASSERT_TRUE(expected);
        const auto whole = Bitmap::load(file);
        ASSERT_TRUE(whole);
        EXPECT_EQ(whole->pixels, expected->pixels);
        for (const auto& [width, height] :
            {std::pair(1050, 750), std::pair(1300, 950), std::pair(1600, 1100), std::pair(700, 999)}) {
            const auto direct = Bitmap::load(file, width, height);
            ASSERT_TRUE(direct);
            EXPECT_EQ(direct->pixels, expected->resampled(width, height).pixels)
                << file.filename() << " at " << width << "x" << height;
        }
    }
}

/// A file cut short or spoilt gives nothing where SDL_image gave nothing, or what it gave: a JPEG's decoder
/// makes up for what is missing, as it did. Large ones are given up while helpers blend them, which must not
/// keep them waiting.
TEST_F(Decoding, ADamagedFileGivesNothingOrWhatItGaveBefore)
{
    const Path small = folder.path() / "small.png";
    ASSERT_TRUE(writePng(small, pngPicture(40, 30, PNG_COLOR_TYPE_RGBA, 8)));
    const Path large = folder.path() / "large.png";
    ASSERT_TRUE(writePng(large, pngPicture(1200, 900, PNG_COLOR_TYPE_RGB, 8)));
    const Path smallJpeg = folder.path() / "small.jpg";
    ASSERT_TRUE(writeJpeg(smallJpeg, 40, 30, JCS_RGB));
    const Path largeJpeg = folder.path() / "large.jpg";
    ASSERT_TRUE(writeJpeg(largeJpeg, 1200, 900, JCS_RGB));

    for (const Path& original : {small, large, smallJpeg, largeJpeg}) {
        const std::string bytes = readFile(original).value();
        const bool isPng = original.extension() == ".png";
        std::vector<std::pair<std::string, std::string>> damaged;
        for (const size_t kept :
            {size_t{40}, size_t{300}, bytes.size() / 3, bytes.size() * 2 / 3, bytes.size() - 40})
            damaged.emplace_back(fmt::format("cut at {}", kept), bytes.substr(0, kept));
        std::string spoilt = bytes;
        for (size_t at = bytes.size() / 2; at < bytes.size() / 2 + 8; ++at)
            spoilt[at] = static_cast<char>(spoilt[at] ^ 0x5A);
        damaged.emplace_back("spoilt", spoilt);

        for (const auto& [how, content] : damaged) {
            const std::string name = fmt::format("{} {}", original.filename().string(), how);
            const Path file = write("damaged" + original.extension().string(), content);
            const auto expected = decodedBySdl(file);
            const auto whole = Bitmap::load(file);
            ASSERT_EQ(whole.has_value(), expected.has_value()) << name;
            // The pixels of a PNG are all checked; one cut short or spoilt in them gives nothing.
            if (isPng && content.size() > 300)
                EXPECT_FALSE(whole) << name;
            if (whole)
                EXPECT_EQ(whole->pixels, expected->pixels) << name;
            for (const auto& [width, height] : {std::pair(30, 20), std::pair(900, 700), std::pair(40, 30)}) {
                const auto direct = Bitmap::load(file, width, height);
                ASSERT_EQ(direct.has_value(), expected.has_value())
                    << name << " at " << width << "x" << height;
                if (direct)
                    EXPECT_EQ(direct->pixels, expected->resampled(width, height).pixels) << name;
            }
        }
    }
}

/// Large enough to be decoded in several groups of restart intervals, of a width and height that are no
/// whole number of blocks.
constexpr int kIntervalsWidth = 1201;
constexpr int kIntervalsHeight = 803;

/// Each row, at the file's size and others, has the pixels that decoding the whole file gives: at the edges
/// of the groups too, where the colours that were sampled at half the rows are blended with the rows beside.
TEST_F(Decoding, AJpegWithRestartMarkersIsDecodedInGroupsToThePixelsOfTheWholeFile)
{
    const std::tuple<std::string, J_COLOR_SPACE, bool, int> kinds[] = {{"4:2:0", JCS_RGB, false, 1},
        {"4:2:0 in pairs of rows", JCS_RGB, false, 2}, {"4:4:4", JCS_RGB, true, 1},
        {"grey", JCS_GRAYSCALE, false, 3}};
    for (const auto& [name, space, wholeColour, restartRows] : kinds) {
        const Path file = folder.path() / "restarts.jpg";
        ASSERT_TRUE(
            writeJpeg(file, kIntervalsWidth, kIntervalsHeight, space, false, wholeColour, restartRows))
            << name;
        const auto header = readPictureHeader(file);
        ASSERT_TRUE(header && header->inStrips) << name;
        const auto expected = decodedBySdl(file);
        ASSERT_TRUE(expected) << name;
        for (const auto& [width, height] : {std::pair(kIntervalsWidth, kIntervalsHeight),
                 std::pair(kIntervalsWidth * 3 / 4, kIntervalsHeight * 3 / 4), std::pair(733, 411),
                 std::pair(1300, 900)}) {
            const auto inGroups = decodeIntervals(file, *header, width, height);
            ASSERT_TRUE(inGroups) << name << " at " << width << "x" << height;
            EXPECT_TRUE(inGroups->pixels == expected->resampled(width, height).pixels)
                << name << " at " << width << "x" << height;
            EXPECT_TRUE(inGroups->knownOpaque && expected->isOpaque()) << name;
        }
    }
}

/// Markers out of order, missing or too many, intervals that are not whole rows of blocks, and data cut
/// short or spoilt: the file is decoded whole, which gives what it gave before, or nothing.
TEST_F(Decoding, AJpegWhoseRestartIntervalsAreAmissIsDecodedWhole)
{
    const Path original = folder.path() / "restarts.jpg";
    ASSERT_TRUE(writeJpeg(original, kIntervalsWidth, kIntervalsHeight, JCS_RGB, false, false, 1));
    const std::string bytes = readFile(original).value();
    const size_t scan = bytes.find("\xFF\xDA");
    const size_t third = bytes.find("\xFF\xD2", scan);
    const size_t interval = bytes.find("\xFF\xDD");
    ASSERT_NE(third, std::string::npos);
    ASSERT_NE(interval, std::string::npos);
    const auto changed = [&](size_t at, std::string_view with, size_t length) {
        return std::string(bytes).replace(at, length, with);
    };
    // Whether the groups are refused: bytes spoilt within an interval may decode without the decoder
    // noticing, the same in a group as in the whole file.
    const std::tuple<std::string, std::string, bool> damaged[] = {
        {"a marker out of order", changed(third + 1, "\xD5", 1), true},
        {"a marker missing", changed(third, "", 2), true},
        {"an empty interval", changed(third, "\xFF\xD2\xFF\xD3", 2), true},
        // After the last interval, the marker that would come next: fifty after the intervals of 51 rows of
        // blocks but the last.
        {"a marker too many", changed(bytes.size() - 2, "\xFF\xD2", 0), true},
        {"the end missing", bytes.substr(0, bytes.size() - 2), true},
        {"an interval that is not a whole row of blocks",
            changed(interval + 4, std::string_view("\x00\x27", 2), 2), true},
        {"cut in the middle", bytes.substr(0, scan + (bytes.size() - scan) / 2), true},
        {"spoilt in an interval", changed(third + 40, std::string(8, '\x5A'), 8), false},
        {"a marker in its stead", changed(third + 40, "\xFF\xC4", 2), true},
    };
    for (const auto& [how, content, refused] : damaged) {
        const Path file = write("damaged.jpg", content);
        const auto header = readPictureHeader(file);
        ASSERT_TRUE(header) << how;
        const auto expected = decodedBySdl(file);
        for (const auto& [width, height] :
            {std::pair(kIntervalsWidth, kIntervalsHeight), std::pair(kIntervalsWidth * 3 / 4, 500)}) {
            if (refused)
                EXPECT_FALSE(decodeIntervals(file, *header, width, height)) << how;
            const auto decoded = Bitmap::load(file, width, height);
            ASSERT_EQ(decoded.has_value(), expected.has_value()) << how;
            if (decoded)
                EXPECT_TRUE(decoded->pixels == expected->resampled(width, height).pixels)
                    << how << " at " << width << "x" << height;
        }
    }
}

/// The file decoded whole a row at a time and brought to another size, as a file without restart markers is.
std::optional<Bitmap> decodedWhole(const Path& file, int width, int height)
{
    const auto header = readPictureHeader(file);
    const auto rows = header ? openRows(file, *header) : nullptr;
    if (!rows)
        return std::nullopt;
    Bitmap bitmap = resampleDecoded(*rows, width, height);
    return rows->finish() ? std::optional(std::move(bitmap)) : std::nullopt;
}

/// Bytes changed anywhere in a file with restart markers, a few at a time: whatever is read stays within the
/// file, and the pixels are those of the file decoded whole, or nothing where that gives nothing.
TEST_F(Decoding, AJpegWithRestartMarkersSpoiltAnywhereGivesWhatTheWholeFileGives)
{
    const Path original = folder.path() / "restarts.jpg";
    ASSERT_TRUE(writeJpeg(original, 1024, 512, JCS_RGB, false, false, 1));
    const std::string bytes = readFile(original).value();
    std::mt19937 random(45);
    for (int round = 0; round < 60; ++round) {
        std::string content = bytes;
        const int changes = 1 + round % 4;
        for (int change = 0; change < changes; ++change) {
            // The header's segments as often as the coded data, which are far longer.
            const size_t span = round % 2 == 0 ? std::min<size_t>(bytes.size(), 700) : bytes.size();
            const size_t at = random() % span;
            content[at] = static_cast<char>(round % 3 == 0 ? 0xFF : random() & 0xFF);
        }
        if (round % 5 == 4)
            content.resize(random() % content.size());
        const Path file = write("spoilt.jpg", content);
        const auto expected = decodedWhole(file, 700, 350);
        const auto decoded = Bitmap::load(file, 700, 350);
        ASSERT_EQ(decoded.has_value(), expected.has_value()) << round;
        if (decoded)
            EXPECT_TRUE(decoded->pixels == expected->pixels) << round;
    }
}

uint32_t checksumOf(std::string_view bytes)
{
    uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) != 0 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    return ~crc;
}

/// A PNG's header with another height, with its checksum made again, so that only the pixels disagree.
std::string withHeight(std::string png, uint32_t height)
{
    constexpr size_t kHeightAt = 20;
    constexpr size_t kChunkAt = 12;
    constexpr size_t kChunkLength = 4 + 13;
    for (int byte = 0; byte < 4; ++byte)
        png[kHeightAt + byte] = static_cast<char>(height >> (24 - 8 * byte));
    const uint32_t checksum = checksumOf(std::string_view(png).substr(kChunkAt, kChunkLength));
    for (int byte = 0; byte < 4; ++byte)
        png[kChunkAt + kChunkLength + byte] = static_cast<char>(checksum >> (24 - 8 * byte));
    return png;
}

/// A header that promises more rows than the file holds gives nothing; one that promises fewer, those rows.
/// A JPEG decodes at the size of its frame, whatever its data hold.
TEST_F(Decoding, AFileIsReadAtTheSizeItsHeaderGivesAndNoFurther)
{
    const Path original = folder.path() / "picture.png";
    ASSERT_TRUE(writePng(original, pngPicture(40, 30, PNG_COLOR_TYPE_RGBA, 8)));
    const std::string bytes = readFile(original).value();
    const auto all = Bitmap::load(original).value();

    const Path longer = write("longer.png", withHeight(bytes, 3000));
    EXPECT_FALSE(decodedBySdl(longer));
    EXPECT_FALSE(Bitmap::load(longer));
    EXPECT_FALSE(Bitmap::load(longer, 30, 2000));
    EXPECT_FALSE(Bitmap::load(longer, 1000, 1000));

    const Path shorter = write("shorter.png", withHeight(bytes, 10));
    const auto first = Bitmap::load(shorter);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->height, 10);
    EXPECT_EQ(first->pixels, decodedBySdl(shorter)->pixels);
    EXPECT_TRUE(std::equal(first->pixels.begin(), first->pixels.end(), all.pixels.begin()));
    EXPECT_EQ(Bitmap::load(shorter, 20, 5)->pixels, first->resampled(20, 5).pixels);

    // The frame's height and width follow its marker, its length and the precision of its samples.
    const Path jpeg = folder.path() / "picture.jpg";
    ASSERT_TRUE(writeJpeg(jpeg, 40, 30, JCS_RGB));
    std::string frame = readFile(jpeg).value();
    const size_t at = frame.find("\xFF\xC0") + 5;
    for (const auto& [width, height] : {std::pair(16, 8), std::pair(100, 900)}) {
        frame[at] = static_cast<char>(height >> 8);
        frame[at + 1] = static_cast<char>(height);
        frame[at + 2] = static_cast<char>(width >> 8);
        frame[at + 3] = static_cast<char>(width);
        const Path file = write("resized.jpg", frame);
        const auto expected = decodedBySdl(file);
        ASSERT_TRUE(expected);
        const auto whole = Bitmap::load(file);
        ASSERT_TRUE(whole);
        EXPECT_EQ(std::pair(whole->width, whole->height), std::pair(width, height));
        EXPECT_EQ(whole->pixels, expected->pixels);
        EXPECT_EQ(Bitmap::load(file, 50, 50)->pixels, expected->resampled(50, 50).pixels);
    }
}

/// The picture store decodes on two threads, each of which has helpers of its own.
TEST_F(Decoding, SeveralThreadsDecodeAtOnce)
{
    const Path png = folder.path() / "picture.png";
    ASSERT_TRUE(writePng(png, pngPicture(1400, 1000, PNG_COLOR_TYPE_RGBA, 8)));
    const Path jpeg = folder.path() / "picture.jpg";
    ASSERT_TRUE(writeJpeg(jpeg, 1400, 1000, JCS_RGB));
    const auto expected = [](const Path& file) {
        return Bitmap::load(file).value().resampled(1300, 950).pixels;
    };
    const auto expectedPng = expected(png);
    const auto expectedJpeg = expected(jpeg);

    constexpr int kThreads = 4;
    std::vector<int> matches(kThreads);
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, thread] {
                for (int round = 0; round < 3; ++round) {
                    const bool isPng = (thread + round) % 2 == 0;
                    const auto bitmap = Bitmap::load(isPng ? png : jpeg, 1300, 950);
                    matches[thread] += bitmap && bitmap->pixels == (isPng ? expectedPng : expectedJpeg);
                }
            });
        }
    }
    EXPECT_EQ(matches, std::vector<int>(kThreads, 3));
}

/// The groups of a picture decoded in parts each run once, on the caller's thread or another, kept for them
/// or not, and all before the call returns, however many callers share the threads; where the caller's own
/// part fails, the call still waits for those that others took, and runs no more.
TEST(RowGroups, EachPartRunsOnceAndBeforeItsCallReturnsThoughManyCallersShareTheThreads)
{
    constexpr int kCallers = 8;
    constexpr int kRounds = 40;
    constexpr int kParts = 6;
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "on threads kept for them" : "on threads of their own");
        std::optional<KeptPartThreads> holding;
        if (kept)
            holding.emplace();
        std::atomic<int> wrong = 0;
        {
            std::vector<std::jthread> callers;
            for (int caller = 0; caller < kCallers; ++caller) {
                callers.emplace_back([&] {
                    for (int round = 0; round < kRounds; ++round) {
                        std::vector<std::atomic<int>> runs(kParts);
                        runInParts(kParts, [&](int part) {
                            std::this_thread::sleep_for(std::chrono::microseconds(50 * part));
                            ++runs[static_cast<size_t>(part)];
                        });
                        wrong += static_cast<int>(
                            std::ranges::count_if(runs, [](const auto& each) { return each != 1; }));
                    }
                });
            }
        }
        EXPECT_EQ(wrong, 0);

        std::vector<std::atomic<int>> runs(kParts);
        EXPECT_THROW(runInParts(kParts,
                         [&](int part) {
                             if (part == 0)
                                 throw std::bad_alloc();
                             ++runs[static_cast<size_t>(part)];
                         }),
            std::bad_alloc);
        const auto ran = [&] {
            return std::ranges::count_if(runs, [](const auto& each) { return each > 0; });
        };
        const auto afterwards = ran();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(ran(), afterwards);
        EXPECT_TRUE(std::ranges::all_of(runs, [](const auto& each) { return each <= 1; }));
    }
}

/// A saved picture holds its bytes as they are, which another reader finds in the same order; one that cannot
/// be written says so and leaves no file behind.
TEST_F(Decoding, APictureIsSavedAsItIsOrNotAtAll)
{
    Bitmap pixels(7, 5);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            pixels.at(x, y) = {static_cast<uint8_t>(sampleAt(x, y, 0, false)),
                static_cast<uint8_t>(sampleAt(x, y, 1, false)),
                static_cast<uint8_t>(sampleAt(x, y, 2, false)),
                static_cast<uint8_t>(sampleAt(x, y, 3, true))};
        }
    }
    const Path file = folder.path() / "saved.png";
    ASSERT_TRUE(pixels.savePng(file));
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface read(IMG_Load(file.c_str()), &SDL_FreeSurface);
    ASSERT_TRUE(read);
    const Surface same(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_BGRA32, 0), &SDL_FreeSurface);
    ASSERT_TRUE(same);
    ASSERT_EQ(std::pair(same->w, same->h), std::pair(pixels.width, pixels.height));
    for (int y = 0; y < pixels.height; ++y) {
        const auto* row = static_cast<const Pixel*>(same->pixels) + y * same->pitch / sizeof(Pixel);
        EXPECT_TRUE(std::equal(row, row + pixels.width, &pixels.at(0, y))) << y;
    }

    const Path nowhere = folder.path() / "missing" / "saved.png";
    EXPECT_FALSE(pixels.savePng(nowhere));
    EXPECT_FALSE(Bitmap().savePng(folder.path() / "empty.png"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "empty.png"));
}

} // namespace
} // namespace gamehall::platform
