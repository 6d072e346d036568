// The bake writes a large picture's pixels in strips that the game decodes on several threads at once; the
// pixels must be those of the same file decoded in one piece, and a file whose strips are amiss must decode
// as any other.
#include "bake/Canvas.h"
#include "bake/Oven.h"
#include "bake/Sources.h"
#include "platform/render/Bitmap.h"
#include "platform/render/PictureHeader.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

namespace gamehall::art {
namespace {

using platform::Bitmap;

uint32_t bigEndianAt(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

void putBigEndianAt(std::string& bytes, size_t at, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

/// Where the chunk of that name lies in the file, at its length; npos when there is none.
size_t chunkAt(const std::string& png, std::string_view name)
{
    for (size_t at = 8; at + 12 <= png.size(); at += bigEndianAt(png, at) + 12) {
        if (std::string_view(png).substr(at + 4, 4) == name)
            return at;
    }
    return std::string::npos;
}

/// The file with the strips' table changed by `change`, and its checksum made to fit.
std::string withTable(std::string png, const std::function<void(std::string& data)>& change)
{
    const size_t at = chunkAt(png, "stRp");
    const size_t length = bigEndianAt(png, at);
    std::string data = png.substr(at + 8, length);
    change(data);
    std::string body = "stRp" + data;
    std::string chunk(4, '\0');
    putBigEndianAt(chunk, 0, static_cast<uint32_t>(data.size()));
    chunk += body + std::string(4, '\0');
    putBigEndianAt(chunk, chunk.size() - 4,
        static_cast<uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
    return png.replace(at, length + 12, chunk);
}

struct StripedPicture : testing::Test {
    StripedPicture()
    {
        create_directories(m_art / "images/a");
        // Gradients, a translucent shape and fine stripes, so that the rows take every kind of filter.
        writeFile(m_art / "images/a/big.svg",
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="640" height="480">
            <defs><linearGradient id="g" x2="1" y2="1"><stop offset="0" stop-color="#214"/>
            <stop offset="1" stop-color="#e93" stop-opacity=".4"/></linearGradient>
            <pattern id="p" width="7" height="5" patternUnits="userSpaceOnUse">
            <rect width="3" height="5" fill="#3c6" fill-opacity=".8"/></pattern></defs>
            <rect width="640" height="480" fill="url(#g)"/>
            <circle cx="300" cy="220" r="190" fill="url(#p)"/>
            <text x="40" y="420" font-size="60" fill="#fff">Game Hall</text></svg>)svg");
        writeFile(m_art / "images/a/photo.jpg.svg",
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="601" height="409">
            <defs><radialGradient id="r"><stop offset="0" stop-color="#f5c"/><stop offset="1" stop-color="#136"/>
            </radialGradient></defs><rect width="601" height="409" fill="url(#r)"/>
            <text x="30" y="300" font-size="90" fill="#ee4">Hold'em</text></svg>)svg");
        writeFile(m_art / "images/a/small.svg",
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">
            <rect width="40" height="30" fill="#c33"/></svg>)svg");
        bake(readSources(m_art), {m_assets, std::nullopt});
    }
    ~StripedPicture() override { remove_all(m_root); }

    Path baked(int scale, std::string_view name = "big") const
    {
        return m_assets / fmt::format("images/{}x/a/{}.png", scale, name);
    }

    /// The file again without its table of strips: a PNG that decodes in one piece.
    Path inOnePiece(int scale) const
    {
        std::string png = readFile(baked(scale));
        const size_t at = chunkAt(png, "stRp");
        png.erase(at, bigEndianAt(png, at) + 12);
        const Path file = m_root / fmt::format("one-piece@{}x.png", scale);
        writeFile(file, png);
        return file;
    }

    Path written(const std::string& png, std::string_view name) const
    {
        const Path file = m_root / fmt::format("{}.png", name);
        writeFile(file, png);
        return file;
    }

    const Path m_root = std::filesystem::temp_directory_path() / fmt::format("gamehall-strips-{}", getpid());
    const Path m_art = m_root / "art";
    const Path m_assets = m_root / "assets";
};

TEST_F(StripedPicture, DecodesToThePixelsOfTheFileInOnePieceAtItsSizeAndSmaller)
{
    for (const int scale : {1, 2}) {
        const auto header = platform::readPictureHeader(baked(scale));
        ASSERT_TRUE(header);
        EXPECT_TRUE(header->inStrips) << scale;
        EXPECT_FALSE(platform::readPictureHeader(inOnePiece(scale))->inStrips);
        // At its own size, at the 1.5x screen's three quarters of a 2x file, and a size that shares no
        // factor.
        for (const auto& [width, height] : {std::pair{header->width, header->height},
                 std::pair{header->width * 3 / 4, header->height * 3 / 4}, std::pair{333, 251}}) {
            const auto striped = Bitmap::load(baked(scale), width, height);
            const auto whole = Bitmap::load(inOnePiece(scale), width, height);
            ASSERT_TRUE(striped && whole);
            EXPECT_TRUE(striped->pixels == whole->pixels) << scale << "x at " << width << "x" << height;
        }
    }
    EXPECT_FALSE(platform::readPictureHeader(baked(1, "small"))->inStrips)
        << "a small picture stays in one piece";
}

/// SDL_image's pixels of the file, which decodes it whole, as three bytes each.
std::optional<std::vector<uint8_t>> decodedBySdl(const Path& file)
{
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface read(IMG_Load(file.c_str()), SDL_FreeSurface);
    const Surface surface(
        read ? SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr, SDL_FreeSurface);
    if (!surface)
        return std::nullopt;
    std::vector<uint8_t> pixels;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + ptrdiff_t{y} * surface->pitch;
        pixels.insert(pixels.end(), row, row + ptrdiff_t{surface->w} * 3);
    }
    return pixels;
}

/// A JPEG that the bake makes has its pixels as the encoder wrote them, and restart markers that let the game
/// decode groups of its rows apart, at both scales.
TEST_F(StripedPicture, AJpegHasTheEncodersPixelsAndARestartMarkerAfterEachRowOfBlocks)
{
    // Sizes that are no whole number of blocks, of smooth and sharp colours, as the encoder writes them.
    for (const auto& [width, height] : {std::pair{601, 409}, std::pair{1202, 818}}) {
        using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
        const Surface surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888), SDL_FreeSurface);
        ASSERT_TRUE(surface);
        for (int y = 0; y < height; ++y) {
            auto* row =
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < width; ++x)
                row[x] = static_cast<uint32_t>((x * 3 + y) & 255) << 16 | static_cast<uint32_t>(y & 255) << 8
                    | static_cast<uint32_t>((x / 7 + y / 5) % 2 * 200);
        }
        const Path written = m_root / "written.jpg";
        ASSERT_EQ(IMG_SaveJPG(surface.get(), written.c_str(), 94), 0);
        const Path restarted = m_root / "restarted.jpg";
        ASSERT_TRUE(restartEachRow(readFile(written), restarted));
        EXPECT_FALSE(platform::readPictureHeader(written)->inStrips);
        EXPECT_TRUE(platform::readPictureHeader(restarted)->inStrips);
        const auto expected = decodedBySdl(written);
        ASSERT_TRUE(expected);
        EXPECT_TRUE(decodedBySdl(restarted) == expected) << width << "x" << height;
    }

    for (const int scale : {1, 2}) {
        const Path file = m_assets / fmt::format("images/{}x/a/photo.jpg", scale);
        const auto header = platform::readPictureHeader(file);
        ASSERT_TRUE(header);
        EXPECT_TRUE(header->inStrips) << scale;
        const auto whole = Bitmap::load(file);
        ASSERT_TRUE(whole);
        std::vector<uint8_t> pixels;
        for (const platform::Pixel& pixel : whole->pixels)
            pixels.insert(pixels.end(), {pixel.r, pixel.g, pixel.b});
        EXPECT_TRUE(decodedBySdl(file) == pixels) << scale;
    }
}

TEST_F(StripedPicture, AFileWhoseStripsAreAmissDecodesAsAnyOther)
{
    const std::string png = readFile(baked(2));
    const auto header = platform::readPictureHeader(baked(2));
    ASSERT_TRUE(header);
    // Whole, where every row is read, and shrunk, where some rows are passed over.
    const std::pair<int, int> sizes[] = {
        {header->width, header->height}, {header->width * 3 / 4, header->height * 3 / 4}};
    const auto strips = [](const std::string& data) { return bigEndianAt(data, 0); };
    const std::pair<std::string_view, std::function<void(std::string&)>> changes[] = {
        {"an offset a byte late",
            [](std::string& data) { putBigEndianAt(data, 16, bigEndianAt(data, 16) + 1); }},
        {"the second strip's offset at the first's", [](std::string& data) { putBigEndianAt(data, 16, 2); }},
        {"rows out of order", [](std::string& data) { putBigEndianAt(data, 12, 1 << 20); }},
        {"a strip ending before its rows do",
            [](std::string& data) { putBigEndianAt(data, 12, bigEndianAt(data, 12) - 1); }},
        {"a strip beginning mid-strip",
            [](std::string& data) { putBigEndianAt(data, 12, bigEndianAt(data, 12) + 1); }},
        {"more strips than the table holds",
            [&](std::string& data) { putBigEndianAt(data, 0, strips(data) + 1); }},
        {"an offset past the pixels", [](std::string& data) { putBigEndianAt(data, 16, 0x7FFFFFFF); }},
        {"no strips", [](std::string& data) { data.assign(4, '\0'); }},
        {"a table cut short", [](std::string& data) { data.resize(6); }},
    };
    for (const auto& [width, height] : sizes) {
        const auto expected = Bitmap::load(inOnePiece(2), width, height);
        ASSERT_TRUE(expected);
        for (const auto& [what, change] : changes) {
            const auto decoded = Bitmap::load(written(withTable(png, change), "forged"), width, height);
            ASSERT_TRUE(decoded) << what;
            EXPECT_TRUE(decoded->pixels == expected->pixels) << what << " at " << width << "x" << height;
        }
    }

    // Pixels that fail their checksum are damaged, however they are compressed.
    std::string damaged = png;
    const size_t pixels = chunkAt(damaged, "IDAT");
    damaged[pixels + 8 + bigEndianAt(damaged, pixels) / 2] ^= 0x55;
    EXPECT_FALSE(Bitmap::load(written(damaged, "damaged")));
    EXPECT_FALSE(Bitmap::load(written(png.substr(0, png.size() / 2), "cut")));
}

} // namespace
} // namespace gamehall::art
