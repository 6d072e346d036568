// The decoders' state is each reader's own, so that several threads may each read a file at once. libpng and
// libjpeg leave a damaged file by longjmp, which the guards below keep from crossing any frame of ours.
#include "platform/render/PictureRows.h"

#include "platform/render/PictureHeader.h"

#include <png.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <csetjmp>
#include <cstdio>
// After <cstdio>, which it needs.
#include <jpeglib.h>

#include <cstring>
#include <system_error>
#include <utility>

namespace gamehall::platform {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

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

#ifdef __SSE2__
/// Four pixels of red, green, blue and straight alpha, premultiplied as `premultiplied` does, in a Bitmap's
/// order. Alpha is taken times 255, which leaves it as it is, and a pixel of no alpha comes out clear.
__m128i premultipliedRgba(__m128i straight)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i keepAlpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i half = _mm_set1_epi16(127);
    const __m128i one = _mm_set1_epi16(1);
    const auto twoPixels = [&](__m128i channels) {
        __m128i alpha = _mm_shufflehi_epi16(
            _mm_shufflelo_epi16(channels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        alpha = _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), keepAlpha);
        // At most 255 * 255 + 127, and the division by 255 exact below 65280.
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(channels, alpha), half);
        const __m128i quotient =
            _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)), 8);
        // Red and blue change places.
        return _mm_shufflehi_epi16(
            _mm_shufflelo_epi16(quotient, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
    };
    return _mm_packus_epi16(
        twoPixels(_mm_unpacklo_epi8(straight, zero)), twoPixels(_mm_unpackhi_epi8(straight, zero)));
}
#endif

/// Pixels of red, green, blue and straight alpha, premultiplied. They may lie where they are written.
void fromStraightRgba(const uint8_t* source, std::span<Pixel> pixels)
{
#ifdef __SSE2__
    constexpr size_t kBlock = sizeof(__m128i) / sizeof(Pixel);
    for (; pixels.size() >= kBlock; pixels = pixels.subspan(kBlock)) {
        const __m128i straight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels.data()), premultipliedRgba(straight));
        source += sizeof(__m128i);
    }
#endif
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

    /// From `source`, which outlives the rows. What the decoder would make up for makes the file damaged.
    explicit JpegRows(jpeg_source_mgr& source)
        : JpegRows(File(nullptr, &std::fclose))
    {
        m_source = &source;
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
        jpeg_source_mgr* source = m_source;
        const bool read = guarded(m_errors.escape, [decoder, file, source] {
            jpeg_create_decompress(decoder);
            if (source)
                decoder->src = source;
            else
                jpeg_stdio_src(decoder, file);
            jpeg_read_header(decoder, TRUE);
        });
        if (!read || !sound() || std::cmp_not_equal(decoder->image_width, header.width)
            || std::cmp_not_equal(decoder->image_height, header.height))
            return false;
        givesPixels = decoder->num_components != 4;
        // The decoder fills the fourth byte of each pixel of a colour or grey picture.
        opaque = givesPixels;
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
        return guarded(
                   m_errors.escape, [decoder, &rows, &read] { read = jpeg_read_scanlines(decoder, rows, 1); })
            && read == 1 && sound();
    }

    bool readEnd() override
    {
        jpeg_decompress_struct* decoder = &m_decoder;
        return guarded(m_errors.escape, [decoder] { jpeg_finish_decompress(decoder); }) && sound();
    }

    /// A file's rows are whatever the decoder makes of them; those of a source are sound or damaged.
    bool sound() const { return !m_source || m_errors.manager.num_warnings == 0; }

    File m_file;
    jpeg_source_mgr* m_source = nullptr;
    JpegErrors m_errors{};
    jpeg_decompress_struct m_decoder{};
};

} // namespace

void fromPngRow(const uint8_t* raw, int channels, std::span<Pixel> pixels)
{
    if (channels == kPixelBytes)
        fromStraightRgba(raw, pixels);
    else
        fromRgb(raw, pixels);
}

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

std::unique_ptr<PictureRows> openJpegRows(jpeg_source_mgr& source, const PictureHeader& header)
{
    auto rows = std::make_unique<JpegRows>(source);
    return rows->start(header) ? std::move(rows) : nullptr;
}

bool writePng(const Bitmap& bitmap, const std::filesystem::path& file)
{
    File out(std::fopen(file.c_str(), "wb"), &std::fclose);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &pngFailed, &pngWarned);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = out && info;
    if (written) {
        std::FILE* stream = out.get();
        const auto wide = static_cast<png_uint_32>(bitmap.width);
        const auto high = static_cast<png_uint_32>(bitmap.height);
        // The bytes as they are, in the file's order of red, green, blue and alpha.
        written = pngGuarded(png, [png, info, stream, wide, high] {
            png_init_io(png, stream);
            png_set_IHDR(png, info, wide, high, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
            png_write_info(png, info);
            png_set_bgr(png);
        });
        for (int y = 0; written && y < bitmap.height; ++y) {
            const auto* row = reinterpret_cast<png_const_bytep>(&bitmap.at(0, y));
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
