// Reads the file's chunks itself and inflates each strip with zlib apart, so that none waits for another;
// the rows then go through the resampler's bands.
#include "platform/render/PngStrips.h"

#include "platform/render/PictureHeader.h"
#include "platform/render/PictureRows.h"
#include "platform/render/PixelPages.h"
#include "platform/render/Resampler.h"
#include "platform/render/RowGroups.h"

#include <zlib.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace gamehall::platform {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

/// Far more than the largest picture that is decoded at all would take.
constexpr uintmax_t kMostFileBytes = uintmax_t{64} << 20;

/// A PNG that was written in strips that inflate apart, for several threads to decode at once: its
/// compressed pixels, read whole, and where each strip begins. A chunk `stRp` before the pixels says where:
/// the number of strips, then for each its first row and where it begins in the compressed bytes, as
/// big-endian 32-bit numbers; the first row of each strip refers to no row above it. Any other file, or one
/// in which anything is amiss, is decoded as any PNG is.
class StripPng {
public:
    /// Rows `first` up to `end`, compressed in the bytes from `offset` up to `endOffset`.
    struct Strip {
        int first = 0;
        int end = 0;
        size_t offset = 0;
        size_t endOffset = 0;
    };

    /// Nothing unless the file is an 8-bit RGB or RGBA PNG of the header's size, not interlaced and without a
    /// transparent colour, whose chunks are whole and checked, with a sound table of strips.
    static std::optional<StripPng> open(const std::filesystem::path& file, const PictureHeader& header)
    {
        if (header.format != PictureHeader::Format::Png)
            return std::nullopt;
        // Read at once, and the pixels' chunks put together once, into memory of the file's size: grown a
        // part at a time, each copy came on fresh pages, which a screen's decoding threads all wait for.
        std::error_code error;
        const auto size = std::filesystem::file_size(file, error);
        const File stream(std::fopen(file.c_str(), "rb"), &std::fclose);
        if (error || size > kMostFileBytes || !stream)
            return std::nullopt;
        std::vector<char, UnsetAllocator<char>> bytes(size);
        if (std::fread(bytes.data(), 1, size, stream.get()) != size)
            return std::nullopt;
        StripPng png;
        png.compressed.reserve(size);
        return png.parse(std::string_view(bytes.data(), size), header) ? std::optional(std::move(png))
                                                                       : std::nullopt;
    }

    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<Strip> strips;
    std::string compressed;

    size_t rowBytes() const { return static_cast<size_t>(width) * channels; }

private:
    static uint32_t bigEndian(std::string_view bytes, size_t at)
    {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
        return value;
    }

    bool parse(std::string_view bytes, const PictureHeader& header)
    {
        constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
        if (!bytes.starts_with(kSignature))
            return false;
        std::string_view table;
        bool hasHeader = false;
        bool pixelsEnded = false;
        for (size_t at = kSignature.size();;) {
            if (bytes.size() - at < 12)
                return false;
            const size_t length = bigEndian(bytes, at);
            if (length > bytes.size() - at - 12)
                return false;
            const std::string_view name = bytes.substr(at + 4, 4);
            const std::string_view data = bytes.substr(at + 8, length);
            const std::string_view checked = bytes.substr(at + 4, length + 4);
            if (crc32(0, reinterpret_cast<const Bytef*>(checked.data()), static_cast<uInt>(checked.size()))
                != bigEndian(bytes, at + 8 + length))
                return false;
            at += length + 12;
            if (!hasHeader && name != "IHDR")
                return false;
            if (name == "IHDR") {
                if (hasHeader || length != 13 || !readHeader(data, header))
                    return false;
                hasHeader = true;
            } else if (name == "stRp") {
                if (!table.empty() || !compressed.empty())
                    return false;
                table = data;
            } else if (name == "IDAT") {
                // The pixels' chunks follow each other.
                if (pixelsEnded)
                    return false;
                compressed.append(data);
            } else if (name == "IEND") {
                break;
            } else if (name == "tRNS" || name == "PLTE"
                || std::isupper(static_cast<unsigned char>(name[0]))) {
                // A transparent colour, a palette, or a chunk that a decoder must know, as libpng does.
                return false;
            } else if (!compressed.empty()) {
                pixelsEnded = true;
            }
        }
        return readTable(table);
    }

    bool readHeader(std::string_view data, const PictureHeader& header)
    {
        width = static_cast<int>(bigEndian(data, 0));
        height = static_cast<int>(bigEndian(data, 4));
        const auto depth = static_cast<uint8_t>(data[8]);
        const auto type = static_cast<uint8_t>(data[9]);
        channels = type == 2 ? 3 : type == 6 ? 4 : 0;
        // Compression, filtering and interlacing, in that order, all of the one kind without passes.
        return width == header.width && height == header.height && depth == 8 && channels > 0
            && data.substr(10) == std::string_view("\0\0\0", 3);
    }

    bool readTable(std::string_view table)
    {
        if (table.size() < 4 || compressed.size() < 2)
            return false;
        const uint32_t count = bigEndian(table, 0);
        if (count == 0 || count > static_cast<uint32_t>(height) || table.size() != 4 + size_t{count} * 8)
            return false;
        // A stream of the usual window, without a dictionary of its own, whose header checks.
        const auto method = static_cast<uint8_t>(compressed[0]);
        const auto flags = static_cast<uint8_t>(compressed[1]);
        if ((method & 0x0F) != Z_DEFLATED || (method >> 4) > 7 || (flags & 0x20) != 0
            || (method * 256 + flags) % 31 != 0)
            return false;
        for (uint32_t i = 0; i < count; ++i) {
            const auto first = bigEndian(table, 4 + size_t{i} * 8);
            const size_t offset = bigEndian(table, 8 + size_t{i} * 8);
            const bool inOrder = strips.empty()
                ? first == 0 && offset == 2
                : std::cmp_greater(first, strips.back().first) && offset > strips.back().offset;
            if (!inOrder || std::cmp_greater_equal(first, height) || offset >= compressed.size())
                return false;
            if (!strips.empty()) {
                strips.back().end = static_cast<int>(first);
                strips.back().endOffset = offset;
            }
            strips.push_back({static_cast<int>(first), height, offset, compressed.size()});
        }
        return true;
    }
};

/// The rows of one strip in turn, from its first, inflated from its own bytes alone and unfiltered.
class StripRows {
public:
    StripRows(const StripPng& png, const StripPng::Strip& strip)
        : m_bpp(png.channels)
        , m_filtered(png.rowBytes() + 1)
        , m_row(png.rowBytes())
        , m_above(png.rowBytes())
        , m_left(strip.end - strip.first)
        , m_last(strip.endOffset == png.compressed.size())
    {
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(png.compressed.data() + strip.offset));
        m_stream.avail_in = static_cast<uInt>(strip.endOffset - strip.offset);
        m_open = inflateInit2(&m_stream, -MAX_WBITS) == Z_OK;
    }
    StripRows(const StripRows&) = delete;
    StripRows& operator=(const StripRows&) = delete;
    ~StripRows()
    {
        if (m_open)
            inflateEnd(&m_stream);
    }

    /// The next row, as the file's pixels, or nothing.
    const uint8_t* read()
    {
        if (!m_open || m_left == 0)
            return nullptr;
        m_stream.next_out = m_filtered.data();
        m_stream.avail_out = static_cast<uInt>(m_filtered.size());
        while (m_stream.avail_out > 0) {
            const int result = inflate(&m_stream, Z_SYNC_FLUSH);
            if (result != Z_OK && !(result == Z_STREAM_END && m_stream.avail_out == 0))
                return fail();
        }
        if (!unfilter())
            return fail();
        m_first = false;
        --m_left;
        return m_row.data();
    }

    /// After the last row: whether the strip's bytes held no more than its rows, up to the point where the
    /// compression starts afresh, or the end of the stream for the last strip.
    bool finished()
    {
        if (!m_open || m_left != 0)
            return false;
        uint8_t more = 0;
        m_stream.next_out = &more;
        m_stream.avail_out = 1;
        const int result = inflate(&m_stream, Z_SYNC_FLUSH);
        return m_stream.avail_out == 1 && (m_last ? result == Z_STREAM_END : m_stream.avail_in == 0);
    }

private:
    const uint8_t* fail()
    {
        m_left = 0;
        return nullptr;
    }

    /// Into the row after the one before, which is kept.
    bool unfilter()
    {
        const uint8_t type = m_filtered[0];
        // Nothing above the first row of a strip is known here.
        if (type > 4 || (m_first && type > 1))
            return false;
        std::swap(m_row, m_above);
        // The three rows are apart, which the compiler must know to work on many bytes at once.
        const uint8_t* __restrict in = m_filtered.data() + 1;
        uint8_t* __restrict row = m_row.data();
        const uint8_t* __restrict up = m_above.data();
        const size_t bytes = m_row.size();
        const auto bpp = static_cast<size_t>(m_bpp);
        const size_t first = std::min(bpp, bytes);
        switch (type) {
        case 0:
            std::memcpy(row, in, bytes);
            break;
        case 1:
            addLeft(in, row, bytes, bpp);
            break;
        case 2:
            addUp(in, up, row, bytes);
            break;
        case 3:
            for (size_t i = 0; i < first; ++i)
                row[i] = static_cast<uint8_t>(in[i] + up[i] / 2);
            for (size_t i = bpp; i < bytes; ++i)
                row[i] = static_cast<uint8_t>(in[i] + (row[i - bpp] + up[i]) / 2);
            break;
        default:
            for (size_t i = 0; i < first; ++i)
                row[i] = static_cast<uint8_t>(in[i] + up[i]);
            for (size_t i = bpp; i < bytes; ++i)
                row[i] = static_cast<uint8_t>(in[i] + paeth(row[i - bpp], up[i], up[i - bpp]));
            break;
        }
        return true;
    }

    /// Each byte plus the one a pixel before it in the row, as it comes out: of four channels, four pixels at
    /// a time, each block's sums made from its own bytes and then the last pixel before it.
    static void addLeft(const uint8_t* __restrict in, uint8_t* __restrict row, size_t bytes, size_t bpp)
    {
        size_t i = 0;
#ifdef __SSE2__
        if (bpp == kPixelBytes) {
            constexpr size_t kBlock = sizeof(__m128i);
            __m128i before = _mm_setzero_si128();
            for (; i + kBlock <= bytes; i += kBlock) {
                __m128i sums = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
                sums = _mm_add_epi8(sums, _mm_slli_si128(sums, 4));
                sums = _mm_add_epi8(sums, _mm_slli_si128(sums, 8));
                sums = _mm_add_epi8(sums, before);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), sums);
                before = _mm_shuffle_epi32(sums, _MM_SHUFFLE(3, 3, 3, 3));
            }
        }
#endif
        for (const size_t first = std::min(bpp, bytes); i < first; ++i)
            row[i] = in[i];
        for (; i < bytes; ++i)
            row[i] = static_cast<uint8_t>(in[i] + row[i - bpp]);
    }

    static void addUp(
        const uint8_t* __restrict in, const uint8_t* __restrict up, uint8_t* __restrict row, size_t bytes)
    {
        size_t i = 0;
#ifdef __SSE2__
        constexpr size_t kBlock = sizeof(__m128i);
        for (; i + kBlock <= bytes; i += kBlock) {
            const __m128i sums = _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)),
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(up + i)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), sums);
        }
#endif
        for (; i < bytes; ++i)
            row[i] = static_cast<uint8_t>(in[i] + up[i]);
    }

    /// Without branches, which a picture's bytes would mostly mispredict: the distances of the estimate
    /// `left + up - upLeft` from each of the three.
    static int paeth(int left, int up, int upLeft)
    {
        const int alongUp = up - upLeft;
        const int alongLeft = left - upLeft;
        const int toLeft = std::abs(alongUp);
        const int toUp = std::abs(alongLeft);
        const int toUpLeft = std::abs(alongUp + alongLeft);
        const int nearerOfTheOthers = toUp <= toUpLeft ? up : upLeft;
        return toLeft <= toUp && toLeft <= toUpLeft ? left : nearerOfTheOthers;
    }

    int m_bpp;
    z_stream m_stream{};
    bool m_open = false;
    std::vector<uint8_t> m_filtered;
    std::vector<uint8_t, UnsetAllocator<uint8_t>> m_row;
    std::vector<uint8_t, UnsetAllocator<uint8_t>> m_above;
    int m_left;
    bool m_last;
    bool m_first = true;
};

/// Rows of some strips in turn, as pixels, each asked for at most once and in order, with the first row of
/// the strip after them: the rows that a band of new rows lies between. Rows in between are inflated and
/// passed over.
class BandRows {
public:
    BandRows(const StripPng& png, size_t firstStrip, size_t endStrip)
        : first(png.strips[firstStrip].first)
        , end(png.strips[endStrip - 1].end)
        , m_png(png)
        , m_strip(firstStrip)
        , m_next(first)
        , m_pixels(static_cast<size_t>(png.width))
    {
    }

    const Pixel* operator()(int y)
    {
        for (; !failed && m_next <= y; ++m_next) {
            if (!m_rows) {
                m_rows.emplace(m_png, m_png.strips[m_strip]);
            } else if (m_next == m_png.strips[m_strip].end) {
                failed = !m_rows->finished();
                if (failed)
                    break;
                m_rows.emplace(m_png, m_png.strips[++m_strip]);
            }
            const uint8_t* raw = m_rows->read();
            failed = raw == nullptr;
            if (raw && m_next == y)
                fromPngRow(raw, m_png.channels, m_pixels);
        }
        return m_pixels.data();
    }

    /// Reads the rest of the rows before `end`, where the band's strips end: whether all were sound.
    bool finish()
    {
        (*this)(end - 1);
        if (!failed && m_next == m_png.strips[m_strip].end)
            failed = !m_rows->finished();
        return !failed;
    }

    const int first;
    const int end;
    bool failed = false;

private:
    const StripPng& m_png;
    size_t m_strip;
    int m_next;
    std::optional<StripRows> m_rows;
    std::vector<Pixel, UnsetAllocator<Pixel>> m_pixels;
};

/// A file written in strips, decoded by as many threads as there are groups of strips: nothing when anything
/// in it is amiss.
std::optional<Bitmap> decodeStrips(const StripPng& png, int toWidth, int toHeight)
{
    const size_t strips = png.strips.size();
    const int groups = std::min(static_cast<int>(strips), bandsFor(toWidth, toHeight));
    const auto groupOf = [&](int group) {
        const auto part = [&](int of) {
            return strips * static_cast<size_t>(of) / static_cast<size_t>(groups);
        };
        return BandRows(png, part(group), part(group + 1));
    };
    return decodeInGroups(png.width, png.height, groups, toWidth, toHeight, groupOf);
}

} // namespace

std::optional<Bitmap> decodeStrips(
    const std::filesystem::path& file, const PictureHeader& header, int width, int height)
{
    const auto png = StripPng::open(file, header);
    return png ? decodeStrips(*png, width, height) : std::nullopt;
}

} // namespace gamehall::platform
