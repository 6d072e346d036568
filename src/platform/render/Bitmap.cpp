#include "platform/render/Bitmap.h"

#include "platform/render/PictureHeader.h"

#include <png.h>
#include <zlib.h>

#include <sys/mman.h>

#include <csetjmp>
#include <cstdio>
// After <cstdio>, which it needs.
#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <system_error>
#include <thread>
#include <utility>

namespace gamehall::platform {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

constexpr int kPixelBytes = sizeof(Pixel);

uint8_t premultiplied(uint8_t channel, uint8_t alpha)
{
    return static_cast<uint8_t>((channel * alpha + 127) / 255);
}

/// Pixels of straight blue, green, red and alpha, premultiplied. They may lie where they are written.
void fromStraightBgra(const uint8_t* source, std::span<Pixel> pixels)
{
    for (Pixel& pixel : pixels) {
        const Pixel straight{source[0], source[1], source[2], source[3]};
        if (straight.a == 0)
            pixel = {};
        else if (straight.a != 255)
            pixel = {premultiplied(straight.b, straight.a), premultiplied(straight.g, straight.a),
                premultiplied(straight.r, straight.a), straight.a};
        else
            pixel = straight;
        source += kPixelBytes;
    }
}

/// Pixels of red, green, blue and straight alpha, premultiplied. They may lie where they are written.
void fromStraightRgba(const uint8_t* source, std::span<Pixel> pixels)
{
    for (Pixel& pixel : pixels) {
        const uint8_t alpha = source[3];
        if (alpha == 255)
            pixel = {source[2], source[1], source[0], alpha};
        else if (alpha > 0)
            pixel = {premultiplied(source[2], alpha), premultiplied(source[1], alpha),
                premultiplied(source[0], alpha), alpha};
        else
            pixel = {};
        source += kPixelBytes;
    }
}

void fromRgb(const uint8_t* source, std::span<Pixel> pixels)
{
    for (Pixel& pixel : pixels) {
        pixel = {source[2], source[1], source[0], 255};
        source += 3;
    }
}

/// The pixels of a row of an RGB or RGBA PNG, premultiplied; of four channels, they may lie where they are
/// written.
void fromPngRow(const uint8_t* raw, int channels, std::span<Pixel> pixels)
{
    if (channels == kPixelBytes)
        fromStraightRgba(raw, pixels);
    else
        fromRgb(raw, pixels);
}

/// A picture file read a row at a time, from the top. The decoders hold a few rows of their own, not the
/// picture: but for an interlaced PNG, whose rows come in seven passes over the whole, and a progressive
/// JPEG, whose decoder keeps the whole picture's coefficients.
///
/// A row comes as the decoder gives it, and is made into premultiplied pixels in a Bitmap's order apart, by
/// `toPixels`: for a large picture that takes a quarter of the time of decoding it, which threads that blend
/// parts of the rows take off the decoding thread.
class PictureRows {
public:
    PictureRows() = default;
    PictureRows(const PictureRows&) = delete;
    PictureRows& operator=(const PictureRows&) = delete;
    virtual ~PictureRows() = default;

    /// The file's width and height, which are the header's: a file that says otherwise is not opened.
    int width = 0;
    int height = 0;
    /// The bytes of a pixel as the decoder gives it: three or four.
    int channels = kPixelBytes;
    /// Whether the decoder gives pixels as they are in a Bitmap, which need not be made into pixels.
    bool givesPixels = false;

    size_t rowBytes() const { return static_cast<size_t>(width) * channels; }

    /// The next row as the decoder gives it, into `row`, which holds `rowBytes()`; false when the file is
    /// damaged, and from then on.
    bool readRaw(uint8_t* row)
    {
        m_damaged = m_damaged || m_next >= height || !decodeRow(row);
        ++m_next;
        return !m_damaged;
    }

    /// Columns `first` up to `end` of a row that `readRaw` gave, as pixels, at the same places of `pixels`;
    /// of four channels, they may lie where they are written. Safe from several threads at once.
    virtual void toPixels(const uint8_t* raw, int first, int end, Pixel* pixels) const = 0;

    /// The next row as pixels, decoded where they go if they are of four channels.
    bool read(Pixel* row)
    {
        uint8_t* raw = channels == kPixelBytes ? reinterpret_cast<uint8_t*>(row) : rawRow();
        if (!readRaw(raw))
            return false;
        toPixels(raw, 0, width, row);
        return true;
    }

    /// Reads what the file holds after the rows read so far, as a decoder of the whole file does: false when
    /// the file is damaged, even where no row has been read.
    bool finish()
    {
        while (!m_damaged && m_next < height)
            readRaw(rawRow());
        return !m_damaged && readEnd();
    }

private:
    virtual bool decodeRow(uint8_t* row) = 0;
    virtual bool readEnd() = 0;

    uint8_t* rawRow()
    {
        m_raw.resize(rowBytes());
        return m_raw.data();
    }

    int m_next = 0;
    bool m_damaged = false;
    std::vector<uint8_t, UnsetAllocator<uint8_t>> m_raw;
};

// libpng and libjpeg leave a damaged file by longjmp. Each call into them is made by a function of its own
// that does nothing else and holds nothing: the jump crosses none but the decoders' own frames, so no object
// of ours is ever left undestroyed. The decoders' state is each reader's own, so that several threads may
// each read a file at once.

[[noreturn]] void pngFailed(png_structp png, png_const_charp /*message*/)
{
    png_longjmp(png, 1);
}

/// Whether `call`, which calls a decoder and nothing else, ran without the decoder finding the file damaged
/// and leaving it by `escape`.
template <class Call>
bool guarded(std::jmp_buf& escape, const Call& call)
{
    if (setjmp(escape) != 0)
        return false;
    call();
    return true;
}

void pngWarned(png_structp /*png*/, png_const_charp /*message*/) {}

template <class Call>
bool pngGuarded(png_structp png, const Call& call)
{
    return guarded(png_jmpbuf(png), call);
}

/// Rows of red, green, blue and perhaps alpha, 8 bits each: of 16 bits, the higher 8; palette entries and
/// grey levels as their colour; a transparent colour or entry as clear; no gamma correction. These are the
/// pixels that SDL_image gave, which decoded the pictures before.
class PngRows final : public PictureRows {
public:
    explicit PngRows(File file)
        : m_file(std::move(file))
        , m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &pngFailed, &pngWarned))
        , m_info(m_png ? png_create_info_struct(m_png) : nullptr)
    {
    }

    ~PngRows() override { png_destroy_read_struct(&m_png, &m_info, nullptr); }

    void toPixels(const uint8_t* raw, int first, int end, Pixel* pixels) const override
    {
        fromPngRow(raw + ptrdiff_t{first} * channels, channels,
            std::span(pixels + first, static_cast<size_t>(end - first)));
    }

    /// Reads the file's header and gets ready for its rows: false when it is not the picture that `header`
    /// describes.
    bool start(const PictureHeader& header)
    {
        if (!m_png || !m_info)
            return false;
        png_structp png = m_png;
        png_infop info = m_info;
        std::FILE* file = m_file.get();
        const auto wide = static_cast<png_uint_32>(header.width);
        const auto high = static_cast<png_uint_32>(header.height);
        int passes = 0;
        const bool started = pngGuarded(png, [png, info, file, wide, high, &passes] {
            png_init_io(png, file);
            // Each chunk's CRC already covers its compressed pixels, so zlib's own sum over the inflated
            // bytes, a tenth of the time of decoding a large picture, proves nothing more.
            png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
            // A file changed since its header was read is refused before anything is made for its size.
            png_set_user_limits(png, wide, high);
            png_read_info(png, info);
            png_set_strip_16(png);
            png_set_expand(png);
            png_set_gray_to_rgb(png);
            passes = png_set_interlace_handling(png);
            png_read_update_info(png, info);
        });
        if (!started)
            return false;
        width = static_cast<int>(png_get_image_width(png, info));
        height = static_cast<int>(png_get_image_height(png, info));
        channels = png_get_channels(png, info);
        if (width != header.width || height != header.height || (channels != 3 && channels != kPixelBytes)
            || png_get_rowbytes(png, info) != rowBytes())
            return false;
        return passes == 1 || readInterlaced(passes);
    }

private:
    /// The rows of an interlaced file come in passes over the whole picture, which is held until it is read.
    bool readInterlaced(int passes)
    {
        m_whole.resize(rowBytes() * height);
        for (int pass = 0; pass < passes; ++pass) {
            for (size_t at = 0; at < m_whole.size(); at += rowBytes()) {
                if (!readPng(&m_whole[at]))
                    return false;
            }
        }
        return true;
    }

    bool readPng(uint8_t* row)
    {
        png_structp png = m_png;
        return pngGuarded(png, [png, row] { png_read_row(png, row, nullptr); });
    }

    bool decodeRow(uint8_t* row) override
    {
        if (m_whole.empty())
            return readPng(row);
        std::memcpy(row, &m_whole[rowBytes() * static_cast<size_t>(m_wholeRowsRead++)], rowBytes());
        return true;
    }

    /// What follows the pixels is not read, as SDL_image did not.
    bool readEnd() override { return true; }

    File m_file;
    png_structp m_png;
    png_infop m_info;
    std::vector<uint8_t, UnsetAllocator<uint8_t>> m_whole;
    int m_wholeRowsRead = 0;
};

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

[[noreturn]] void jpegFailed(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
}

/// Warnings, of data that the decoder makes up for, are not errors: the picture is shown as it decodes.
void jpegSaid(j_common_ptr /*info*/) {}

/// Rows of the colours of a picture of one or three channels, opaque; the four channels of a CMYK file are
/// taken for blue, green, red and alpha. These are the pixels that SDL_image gave, which decoded the pictures
/// before.
class JpegRows final : public PictureRows {
public:
    explicit JpegRows(File file)
        : m_file(std::move(file))
    {
        m_decoder.err = jpeg_std_error(&m_errors.manager);
        m_errors.manager.error_exit = &jpegFailed;
        m_errors.manager.output_message = &jpegSaid;
    }

    ~JpegRows() override { jpeg_destroy_decompress(&m_decoder); }

    void toPixels(const uint8_t* raw, int first, int end, Pixel* pixels) const override
    {
        const std::span<Pixel> part(pixels + first, static_cast<size_t>(end - first));
        raw += ptrdiff_t{first} * kPixelBytes;
        if (!givesPixels)
            fromStraightBgra(raw, part);
        else if (raw != reinterpret_cast<const uint8_t*>(part.data()))
            std::memcpy(part.data(), raw, part.size_bytes());
    }

    bool start(const PictureHeader& header)
    {
        jpeg_decompress_struct* decoder = &m_decoder;
        std::FILE* file = m_file.get();
        const bool read = guarded(m_errors.escape, [decoder, file] {
            jpeg_create_decompress(decoder);
            jpeg_stdio_src(decoder, file);
            jpeg_read_header(decoder, TRUE);
        });
        if (!read || std::cmp_not_equal(decoder->image_width, header.width)
            || std::cmp_not_equal(decoder->image_height, header.height))
            return false;
        givesPixels = decoder->num_components != 4;
        const J_COLOR_SPACE space = givesPixels ? JCS_EXT_BGRA : JCS_CMYK;
        const bool started = guarded(m_errors.escape, [decoder, space] {
            decoder->out_color_space = space;
            decoder->quantize_colors = FALSE;
            jpeg_start_decompress(decoder);
        });
        width = static_cast<int>(decoder->output_width);
        height = static_cast<int>(decoder->output_height);
        return started && width == header.width && height == header.height
            && decoder->output_components == kPixelBytes;
    }

private:
    bool decodeRow(uint8_t* row) override
    {
        jpeg_decompress_struct* decoder = &m_decoder;
        JSAMPROW rows[] = {row};
        JDIMENSION read = 0;
        return guarded(m_errors.escape, [decoder, &rows, &read] {
            read = jpeg_read_scanlines(decoder, rows, 1);
        }) && read == 1;
    }

    bool readEnd() override
    {
        jpeg_decompress_struct* decoder = &m_decoder;
        return guarded(m_errors.escape, [decoder] { jpeg_finish_decompress(decoder); });
    }

    File m_file;
    JpegErrors m_errors{};
    jpeg_decompress_struct m_decoder{};
};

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
        File stream(std::fopen(file.c_str(), "rb"), &std::fclose);
        std::string bytes;
        std::array<char, 1 << 16> part{};
        for (size_t read = 0; stream && (read = std::fread(part.data(), 1, part.size(), stream.get())) > 0;)
            bytes.append(part.data(), read);
        StripPng png;
        return png.parse(bytes, header) ? std::optional(std::move(png)) : std::nullopt;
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
        const uint8_t* in = m_filtered.data() + 1;
        uint8_t* row = m_row.data();
        const uint8_t* up = m_above.data();
        const size_t bytes = m_row.size();
        const auto bpp = static_cast<size_t>(m_bpp);
        const size_t first = std::min(bpp, bytes);
        switch (type) {
        case 0:
            std::memcpy(row, in, bytes);
            break;
        case 1:
            std::memcpy(row, in, first);
            for (size_t i = bpp; i < bytes; ++i)
                row[i] = static_cast<uint8_t>(in[i] + row[i - bpp]);
            break;
        case 2:
            for (size_t i = 0; i < bytes; ++i)
                row[i] = static_cast<uint8_t>(in[i] + up[i]);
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

    static int paeth(int left, int up, int upLeft)
    {
        const int estimate = left + up - upLeft;
        const int toLeft = std::abs(estimate - left);
        const int toUp = std::abs(estimate - up);
        const int toUpLeft = std::abs(estimate - upLeft);
        if (toLeft <= toUp && toLeft <= toUpLeft)
            return left;
        return toUp <= toUpLeft ? up : upLeft;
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

/// A downloaded file must not choose its decoder: only these two keep to the size that has been checked.
std::unique_ptr<PictureRows> openRows(const std::filesystem::path& file, const PictureHeader& header)
{
    File stream(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!stream)
        return nullptr;
    const auto started = [&header](auto rows) -> std::unique_ptr<PictureRows> {
        return rows->start(header) ? std::move(rows) : nullptr;
    };
    return header.format == PictureHeader::Format::Png
        ? started(std::make_unique<PngRows>(std::move(stream)))
        : started(std::make_unique<JpegRows>(std::move(stream)));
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

/// Old rows blended across once, into the new columns that `across` gives, with each channel in 256ths (at
/// most 255 * 256, which fits). The two that the new row lies between are kept.
class BlendedRows {
public:
    explicit BlendedRows(std::span<const Tap> across)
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
        // Two channels at a time, in the halves of a 32-bit number, which neither overflows.
        constexpr uint32_t kHalves = 0x00FF00FF;
        constexpr bool kLittle = std::endian::native == std::endian::little;
        for (const Tap& column : m_across) {
            uint32_t left = 0;
            uint32_t right = 0;
            std::memcpy(&left, source + ptrdiff_t{column.first} * kPixelBytes, kPixelBytes);
            std::memcpy(&right, source + ptrdiff_t{column.second} * kPixelBytes, kPixelBytes);
            const auto keep = static_cast<uint32_t>(256 - column.weight);
            const auto take = static_cast<uint32_t>(column.weight);
            const uint32_t even = (left & kHalves) * keep + (right & kHalves) * take;
            const uint32_t odd = (left >> 8 & kHalves) * keep + (right >> 8 & kHalves) * take;
            // In the order of the bytes in memory.
            *row++ = static_cast<uint16_t>(kLittle ? even : odd >> 16);
            *row++ = static_cast<uint16_t>(kLittle ? odd : even >> 16);
            *row++ = static_cast<uint16_t>(kLittle ? even >> 16 : odd);
            *row++ = static_cast<uint16_t>(kLittle ? odd >> 16 : even);
        }
        return m_rows[m_last].data();
    }

    size_t rowBytes() const { return m_across.size() * kPixelBytes; }

private:
    std::span<const Tap> m_across;
    std::array<std::vector<uint16_t>, 2> m_rows;
    std::array<int, 2> m_numbers{-1, -1};
    size_t m_last = 0;
};

/// The new rows that `down` gives, each blended down from the two old rows that it lies between, in the
/// columns that `blended` makes, each row `stride` bytes after the one before.
template <class Rows>
void resampleRows(
    BlendedRows& blended, std::span<const Tap> down, Rows& rowOf, uint8_t* output, size_t stride)
{
    const size_t rowBytes = blended.rowBytes();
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
        output += stride;
    }
}

/// A screenful takes tens of milliseconds to resample on one thread, and a screen's background often holds up
/// its first frame, so the work of a large picture is shared among a few threads.
constexpr int64_t kLeastPixelsForBand = 256 * 1024;
constexpr unsigned kMostBands = 8;

int bandsFor(int width, int height)
{
    const auto most = static_cast<int64_t>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostBands));
    return static_cast<int>(std::clamp(int64_t{width} * height / kLeastPixelsForBand, int64_t{1}, most));
}

/// A picture whose every pixel is written afterwards, by the threads that also take the first touch of its
/// pages.
Bitmap unsetBitmap(int width, int height)
{
    Bitmap result;
    result.width = width;
    result.height = height;
    result.pixels.resize(static_cast<size_t>(width) * height);
    return result;
}

/// Each new pixel blended from the four old ones nearest to its centre, in `bandCount` bands of new rows.
/// `makeRows()` gives a reader of old rows for each band, which may run on a thread of its own: `rows(y)`
/// gives the old row y; the rows are asked for in order, each at most once, and each is read before the next
/// is asked for.
template <class MakeRows>
Bitmap resample(
    int fromWidth, int fromHeight, int toWidth, int toHeight, const MakeRows& makeRows, int bandCount)
{
    static_assert(sizeof(Pixel) == kPixelBytes);
    if (fromWidth == 0 || fromHeight == 0)
        return Bitmap(toWidth, toHeight);
    Bitmap result = unsetBitmap(toWidth, toHeight);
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

/// A file's rows, decoded in turn by one thread and blended by helpers, each into some columns of the new
/// picture. The rows go round a ring, as the decoder gives them, each place used again once every helper has
/// asked for a later row: so the helpers work as fast as the decoder, while it decodes.
class SharedRows {
public:
    SharedRows(PictureRows& source, int helpers)
        : m_source(source)
        // Without helpers, each row is blended before the next one is decoded.
        , m_ringRows(helpers > 0 ? std::min(kRing, source.height) : 1)
        , m_ring(static_cast<size_t>(m_ringRows) * source.rowBytes())
        , m_wanted(static_cast<size_t>(helpers))
    {
    }

    /// For the decoding thread: row y, and those before it that are not yet decoded. Each may wait for a
    /// place in the ring.
    const uint8_t* decodedRow(int y)
    {
        for (int next = m_decoded.load(std::memory_order_relaxed); next <= y && !m_damaged; ++next) {
            for (Wanted& wanted : m_wanted) {
                int least = wanted.row.load(std::memory_order_acquire);
                if (least > next - m_ringRows)
                    continue;
                // Those that wait for the rows decoded since the last call are woken first.
                m_decoded.notify_all();
                for (; least <= next - m_ringRows; least = wanted.row.load(std::memory_order_acquire))
                    wanted.row.wait(least, std::memory_order_acquire);
            }
            m_damaged = !m_source.readRaw(place(next));
            m_decoded.store(m_damaged ? kAll : next + 1, std::memory_order_release);
            // Waking the helpers costs the decoder a call to the system, so it is done only once in a few
            // rows.
            if (m_damaged || (next + 1) % kRowsPerCall == 0)
                m_decoded.notify_all();
        }
        return place(y);
    }

    /// For a helper: row y, once it has been decoded. The helper has done with the rows before.
    const uint8_t* helpersRow(int helper, int y)
    {
        Wanted& wanted = m_wanted[static_cast<size_t>(helper)];
        wanted.row.store(y, std::memory_order_release);
        wanted.row.notify_one();
        for (int decoded = m_decoded.load(std::memory_order_acquire); decoded <= y;
             decoded = m_decoded.load(std::memory_order_acquire))
            m_decoded.wait(decoded, std::memory_order_acquire);
        return place(y);
    }

    /// A helper asks for no more rows, or was never started.
    void helperDone(int helper)
    {
        Wanted& wanted = m_wanted[static_cast<size_t>(helper)];
        wanted.row.store(kAll, std::memory_order_release);
        wanted.row.notify_one();
    }

    /// No more rows are decoded: those that the helpers still ask for are whatever their places hold, which
    /// a damaged file's picture, given up, may show. So no helper waits for ever.
    void stop()
    {
        m_decoded.store(kAll, std::memory_order_release);
        m_decoded.notify_all();
    }

private:
    /// With a ring of a few rows, a machine whose cores are all busy makes the decoder and the helpers wait
    /// for each other's turn at nearly every row, which took the background of the room ten times as long as
    /// decoding it whole first. With this many, no longer than that; it holds a tenth of the room's
    /// background.
    static constexpr int kRing = 256;
    static constexpr int kRowsPerCall = 8;
    static constexpr int kAll = std::numeric_limits<int>::max();

    /// Each on a cache line of its own, since each helper writes its own for every row.
    struct alignas(64) Wanted {
        std::atomic<int> row{0};
    };

    uint8_t* place(int y) { return &m_ring[static_cast<size_t>(y % m_ringRows) * m_source.rowBytes()]; }

    PictureRows& m_source;
    int m_ringRows;
    std::vector<uint8_t, UnsetAllocator<uint8_t>> m_ring;
    std::vector<Wanted> m_wanted;
    std::atomic<int> m_decoded{0};
    bool m_damaged = false;
};

/// Blending the rows of the room's background (a JPEG) on one thread takes nearly twice as long as decoding
/// them, and those of its table (a PNG) a third as long: three helpers keep up with the decoder, and more
/// only cost it more calls to wake them.
constexpr int kMostHelpers = 3;

/// A share of the new columns, and the pixels of the old columns that they lie between, made from the rows
/// that the decoder gives.
class Share {
public:
    Share(const PictureRows& source, std::span<const Tap> across, uint8_t* output)
        : blended(across)
        , output(output)
        , m_source(source)
        , m_first(across.empty() ? 0 : across.front().first)
        , m_end(across.empty() ? 0 : across.back().second + 1)
        , m_pixels(source.givesPixels ? 0 : static_cast<size_t>(source.width))
    {
    }

    const Pixel* pixelsOf(const uint8_t* raw)
    {
        if (m_source.givesPixels)
            return reinterpret_cast<const Pixel*>(raw);
        m_source.toPixels(raw, m_first, m_end, m_pixels.data());
        return m_pixels.data();
    }

    BlendedRows blended;
    uint8_t* output;

private:
    const PictureRows& m_source;
    int m_first;
    int m_end;
    std::vector<Pixel, UnsetAllocator<Pixel>> m_pixels;
};

/// `resample` for rows that come from a decoder, in turn: the calling thread decodes them while helpers each
/// blend a share of the new columns. It blends those that no helper could be started for.
Bitmap resampleDecoded(PictureRows& source, int toWidth, int toHeight)
{
    Bitmap result = unsetBitmap(toWidth, toHeight);
    const std::vector<Tap> across = tapsAlong(source.width, toWidth);
    const std::vector<Tap> down = tapsAlong(source.height, toHeight);
    const size_t stride = static_cast<size_t>(toWidth) * kPixelBytes;
    auto* output = reinterpret_cast<uint8_t*>(result.pixels.data());

    const int helperCount = std::min(bandsFor(toWidth, toHeight) - 1, kMostHelpers);
    SharedRows rows(source, helperCount);
    // Everything that a helper needs is made here, so that its thread allocates nothing.
    std::vector<Share> shares;
    shares.reserve(static_cast<size_t>(helperCount));
    std::vector<std::jthread> helpers;
    // Before the helpers are joined, however this ends.
    const std::unique_ptr<SharedRows, decltype([](SharedRows* rows) { rows->stop(); })> stopping(&rows);
    size_t taken = 0;
    for (int helper = 0; helper < helperCount; ++helper) {
        const size_t end = across.size() * static_cast<size_t>(helper + 1) / static_cast<size_t>(helperCount);
        Share& share = shares.emplace_back(
            source, std::span(across).subspan(taken, end - taken), output + taken * kPixelBytes);
        try {
            helpers.emplace_back([&rows, &share, &down, stride, helper] {
                const auto rowOf = [&](int y) { return share.pixelsOf(rows.helpersRow(helper, y)); };
                resampleRows(share.blended, down, rowOf, share.output, stride);
                rows.helperDone(helper);
            });
        } catch (const std::system_error&) {
            // No thread to be had: the rest of the columns are blended here.
            for (int left = helper; left < helperCount; ++left)
                rows.helperDone(left);
            break;
        }
        taken = end;
    }
    // Even with no columns left, this asks for the rows in turn, and so decodes them.
    Share mine(source, std::span(across).subspan(taken), output + taken * kPixelBytes);
    const auto rowOf = [&](int y) { return mine.pixelsOf(rows.decodedRow(y)); };
    resampleRows(mine.blended, down, rowOf, mine.output, stride);
    rows.stop();
    helpers.clear();
    return result;
}

/// Rows of some strips in turn, as pixels, each asked for at most once and in order, with the first row of
/// the strip after them: the rows that a band of new rows lies between. Rows in between are inflated and
/// passed over.
class BandRows {
public:
    BandRows(const StripPng& png, size_t firstStrip)
        : m_png(png)
        , m_strip(firstStrip)
        , m_next(png.strips[firstStrip].first)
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
    bool finish(int end)
    {
        (*this)(end - 1);
        if (!failed && m_next == m_png.strips[m_strip].end)
            failed = !m_rows->finished();
        return !failed;
    }

    bool failed = false;

private:
    const StripPng& m_png;
    size_t m_strip;
    int m_next;
    std::optional<StripRows> m_rows;
    std::vector<Pixel, UnsetAllocator<Pixel>> m_pixels;
};

/// Runs `part(0)` to `part(count - 1)`, on threads of their own where they can be had.
void runInParts(int count, const std::function<void(int)>& part)
{
    std::vector<std::jthread> helpers;
    int started = 1;
    for (; started < count; ++started) {
        try {
            helpers.emplace_back(part, started);
        } catch (const std::system_error&) {
            break;
        }
    }
    part(0);
    for (int left = started; left < count; ++left)
        part(left);
}

/// A file written in strips, decoded by as many threads as there are groups of strips, each into the new
/// rows whose upper old row lies in its group: nothing when anything in it is amiss.
std::optional<Bitmap> decodeStrips(const StripPng& png, int toWidth, int toHeight)
{
    const bool resized = toWidth != png.width || toHeight != png.height;
    const int groups = std::min(static_cast<int>(png.strips.size()), bandsFor(toWidth, toHeight));
    Bitmap result = unsetBitmap(toWidth, toHeight);
    const std::vector<Tap> across = resized ? tapsAlong(png.width, toWidth) : std::vector<Tap>();
    const std::vector<Tap> down = resized ? tapsAlong(png.height, toHeight) : std::vector<Tap>();
    const size_t stride = static_cast<size_t>(toWidth) * kPixelBytes;
    std::atomic<bool> failed = false;
    runInParts(groups, [&](int group) {
        const size_t firstStrip =
            png.strips.size() * static_cast<size_t>(group) / static_cast<size_t>(groups);
        const size_t endStrip =
            png.strips.size() * static_cast<size_t>(group + 1) / static_cast<size_t>(groups);
        const int first = png.strips[firstStrip].first;
        const int end = png.strips[endStrip - 1].end;
        BandRows rows(png, firstStrip);
        if (!resized) {
            for (int y = first; y < end && !rows.failed; ++y) {
                const Pixel* row = rows(y);
                std::copy_n(row, png.width, &result.at(0, y));
            }
        } else {
            const auto below = [](const Tap& tap, int row) { return tap.first < row; };
            const auto from = std::lower_bound(down.begin(), down.end(), first, below);
            const auto to = std::lower_bound(from, down.end(), end, below);
            BlendedRows blended(across);
            resampleRows(blended, std::span(from, to), rows,
                reinterpret_cast<uint8_t*>(result.pixels.data())
                    + static_cast<size_t>(from - down.begin()) * stride,
                stride);
        }
        if (!rows.finish(end))
            failed = true;
    });
    return failed ? std::nullopt : std::optional(std::move(result));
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
    if (header && header->inStrips) {
        const auto [width, height] = size.value_or(std::pair{header->width, header->height});
        const auto png = StripPng::open(file, *header);
        if (auto bitmap = png ? decodeStrips(*png, width, height) : std::nullopt)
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
        return rows->finish() ? std::optional(std::move(bitmap)) : std::nullopt;
    }
    Bitmap bitmap = resampleDecoded(*rows, width, height);
    return rows->finish() ? std::optional(std::move(bitmap)) : std::nullopt;
}

Bitmap Bitmap::resampled(int toWidth, int toHeight) const
{
    return resample(
        width, height, toWidth, toHeight, [this] { return [this](int y) { return &at(0, y); }; },
        bandsFor(toWidth, toHeight));
}

void* mapPages(size_t bytes)
{
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    return pages;
}

void unmapPages(void* pages, size_t bytes) noexcept
{
    munmap(pages, bytes);
}

bool Bitmap::isOpaque() const
{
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
    File out(std::fopen(file.c_str(), "wb"), &std::fclose);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &pngFailed, &pngWarned);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = out && info;
    if (written) {
        std::FILE* stream = out.get();
        const auto wide = static_cast<png_uint_32>(width);
        const auto high = static_cast<png_uint_32>(height);
        // The bytes as they are, in the file's order of red, green, blue and alpha.
        written = pngGuarded(png, [png, info, stream, wide, high] {
            png_init_io(png, stream);
            png_set_IHDR(png, info, wide, high, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
            png_write_info(png, info);
            png_set_bgr(png);
        });
        for (int y = 0; written && y < height; ++y) {
            const auto* row = reinterpret_cast<png_const_bytep>(&pixels[static_cast<size_t>(y) * width]);
            written = pngGuarded(png, [png, row] { png_write_row(png, row); });
        }
        written = written && pngGuarded(png, [png, info] { png_write_end(png, info); });
    }
    png_destroy_write_struct(&png, &info);
    // Closing may fail as well; a file left half written would read as damaged, and goes.
    written = out && std::fclose(out.release()) == 0 && written;
    if (!written) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    return written;
}

} // namespace gamehall::platform
