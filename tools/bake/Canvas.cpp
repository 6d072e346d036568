#include "bake/Canvas.h"

#include "bake/Files.h"

#include <SDL_image.h>
#include <librsvg/rsvg.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

// After <cstdio>, which it needs.
#include <jpeglib.h>

namespace gamehall::art {
namespace {

constexpr int kJpegQuality = 94;
constexpr int kBitsPerPixel = 32;
/// A clear edge this wide stays around the part that is kept, so that a texture that repeats its edge
/// outside itself, and a resampling that blends neighbours, see clear pixels there as they do in the whole.
constexpr int kClearEdge = 2;
/// The part kept begins and ends on multiples of this many 1x pixels, so that a picture brought down to three
/// quarters of its size, and its halves and quarters for sampling it smaller, land on the same pixels as the
/// whole one's would.
constexpr int kCropStep = 8;
/// Cropping that saves less than this share of the pixels is not worth a file that differs from the rest.
constexpr double kLeastSaving = 0.1;
constexpr size_t kPngSignatureAndHeader = 8 + 25;
constexpr std::string_view kCanvasChunk = "caNv";
constexpr std::string_view kFramesChunk = "frAm";
constexpr std::string_view kStripsChunk = "stRp";
/// Smaller pictures decode in a few milliseconds, and stay in one piece.
constexpr int64_t kLeastPixelsInStrips = int64_t{512} * 512;
constexpr int kLeastRowsOfStrip = 64;
constexpr int kMostStrips = 16;
constexpr size_t kMostBytesOfChunk = size_t{1} << 18;

template <typename T, typename Release>
std::unique_ptr<T, Release> owned(T* object, Release release)
{
    return {object, release};
}

struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int64_t area() const { return int64_t{right - left} * (bottom - top); }
};

/// The smallest box within `within` that holds every pixel that is not wholly clear, or nothing when all are.
std::optional<Box> inkOf(cairo_surface_t* surface, Box within)
{
    const int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    std::optional<Box> ink;
    const int width = within.right - within.left;
    for (int y = within.top; y < within.bottom; ++y) {
        const std::span row(
            reinterpret_cast<const uint32_t*>(data + ptrdiff_t{y} * stride) + within.left, size_t(width));
        const auto inked = [](uint32_t pixel) { return (pixel >> 24) != 0; };
        const auto first = std::ranges::find_if(row, inked);
        if (first == row.end())
            continue;
        const int left = within.left + static_cast<int>(first - row.begin());
        const int right = within.right
            - static_cast<int>(std::ranges::find_if(row.rbegin(), row.rend(), inked) - row.rbegin());
        if (!ink)
            ink = Box{left, y, right, y + 1};
        ink->left = std::min(ink->left, left);
        ink->right = std::max(ink->right, right);
        ink->bottom = y + 1;
    }
    return ink;
}

void putBigEndian(std::string& bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
}

uint32_t crcOf(std::string_view bytes)
{
    static const auto table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t n = 0; n < entries.size(); ++n) {
            uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : bytes)
        crc = table[(crc ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

/// One chunk of a PNG, with its length before and its CRC after.
std::string chunkOf(std::string_view name, std::string_view data)
{
    std::string chunk;
    putBigEndian(chunk, static_cast<uint32_t>(data.size()));
    std::string body(name);
    body += data;
    chunk += body;
    putBigEndian(chunk, crcOf(body));
    return chunk;
}

/// Puts a chunk of these numbers right after the file's header.
void addChunk(const Path& file, std::string_view name, const std::vector<int>& numbers)
{
    std::string png = readFile(file);
    if (png.size() < kPngSignatureAndHeader)
        throw std::runtime_error("cannot read back " + file.string());
    std::string data;
    for (const int value : numbers)
        putBigEndian(data, static_cast<uint32_t>(value));
    png.insert(kPngSignatureAndHeader, chunkOf(name, data));
    writeFile(file, png);
}

/// The rows of an 8-bit RGB or RGBA PNG that is not interlaced, as they are, or nothing for another kind.
struct RawRows {
    int width = 0;
    int height = 0;
    int pixelBytes = 0;
    std::string header;
    std::vector<std::vector<uint8_t>> rows;
};

std::optional<RawRows> rawRowsOf(const std::string& png)
{
    struct Reading {
        std::string_view bytes;
        size_t at = 0;
    } reading{png, 0};
    png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = reader ? png_create_info_struct(reader) : nullptr;
    RawRows raw;
    bool read = info && setjmp(png_jmpbuf(reader)) == 0;
    if (read) {
        png_set_read_fn(reader, &reading, [](png_structp png, png_bytep into, size_t count) {
            auto& from = *static_cast<Reading*>(png_get_io_ptr(png));
            if (count > from.bytes.size() - from.at)
                png_error(png, "the file ends early");
            std::memcpy(into, from.bytes.data() + from.at, count);
            from.at += count;
        });
        png_read_info(reader, info);
        const int type = png_get_color_type(reader, info);
        read = png_get_bit_depth(reader, info) == 8
            && png_get_interlace_type(reader, info) == PNG_INTERLACE_NONE
            && (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGBA)
            && !png_get_valid(reader, info, PNG_INFO_tRNS);
        if (read) {
            raw.width = static_cast<int>(png_get_image_width(reader, info));
            raw.height = static_cast<int>(png_get_image_height(reader, info));
            raw.pixelBytes = type == PNG_COLOR_TYPE_RGB ? 3 : 4;
            for (int y = 0; y < raw.height; ++y) {
                raw.rows.emplace_back(static_cast<size_t>(raw.width) * raw.pixelBytes);
                png_read_row(reader, raw.rows.back().data(), nullptr);
            }
        }
    }
    png_destroy_read_struct(&reader, &info, nullptr);
    if (!read)
        return std::nullopt;
    raw.header = png.substr(8, kPngSignatureAndHeader - 8);
    return raw;
}

uint8_t paeth(int left, int up, int upLeft)
{
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return static_cast<uint8_t>(left);
    return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

/// The row with its filter in front: of those that may be used, the one whose bytes, taken as signed, sum
/// least, which is the usual guess at what compresses best. Without a row above, only those that refer to
/// none may be used, so that a strip inflates by itself.
std::string filtered(const std::vector<uint8_t>& row, const std::vector<uint8_t>* above, int pixelBytes)
{
    std::string best;
    int64_t bestSum = 0;
    for (int type = 0; type <= (above ? 4 : 1); ++type) {
        std::string candidate(1, static_cast<char>(type));
        int64_t sum = 0;
        for (size_t i = 0; i < row.size(); ++i) {
            const int left = i >= static_cast<size_t>(pixelBytes) ? row[i - pixelBytes] : 0;
            const int up = above ? (*above)[i] : 0;
            const int upLeft = above && i >= static_cast<size_t>(pixelBytes) ? (*above)[i - pixelBytes] : 0;
            const int predicted =
                std::array{0, left, up, (left + up) / 2, int{paeth(left, up, upLeft)}}[type];
            const auto value = static_cast<uint8_t>(row[i] - predicted);
            candidate += static_cast<char>(value);
            sum += value < 128 ? value : 256 - value;
        }
        if (best.empty() || sum < bestSum) {
            best = std::move(candidate);
            bestSum = sum;
        }
    }
    return best;
}

/// A large PNG written again with its rows compressed in strips that inflate apart, so that the game decodes
/// it on several threads at once: each strip's first row refers to no row above it, and the compression
/// starts afresh at each strip. A chunk `stRp` before the pixels says where: the number of strips, then for
/// each its first row and where it begins in the pixels' compressed bytes, as big-endian 32-bit numbers. The
/// file stays a PNG like any other.
void compressInStrips(const Path& file)
{
    const std::string png = readFile(file);
    const auto raw = rawRowsOf(png);
    if (!raw || int64_t{raw->width} * raw->height < kLeastPixelsInStrips
        || raw->height < 2 * kLeastRowsOfStrip)
        return;
    const int strips = std::min(kMostStrips, raw->height / kLeastRowsOfStrip);
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS, 8, Z_FILTERED) != Z_OK)
        throw std::runtime_error("cannot compress " + file.string());
    std::string compressed;
    std::string table;
    putBigEndian(table, static_cast<uint32_t>(strips));
    const auto deflateAll = [&](std::string_view bytes, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream.avail_in = static_cast<uInt>(bytes.size());
        std::array<char, 1 << 16> out{};
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = out.size();
            deflate(&stream, flush);
            compressed.append(out.data(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0 || stream.avail_in > 0);
    };
    for (int strip = 0; strip < strips; ++strip) {
        const int first = raw->height * strip / strips;
        const int end = raw->height * (strip + 1) / strips;
        putBigEndian(table, static_cast<uint32_t>(first));
        // The first strip begins after the stream's header of two bytes.
        putBigEndian(table, static_cast<uint32_t>(strip == 0 ? 2 : compressed.size()));
        std::string rows;
        for (int y = first; y < end; ++y)
            rows += filtered(raw->rows[y], y > first ? &raw->rows[y - 1] : nullptr, raw->pixelBytes);
        deflateAll(rows, strip + 1 < strips ? Z_FULL_FLUSH : Z_FINISH);
    }
    deflateEnd(&stream);

    std::string written = png.substr(0, 8) + raw->header;
    // Whatever the file held between its header and its pixels stays, the canvas's chunk among it.
    for (size_t at = kPngSignatureAndHeader; at + 8 <= png.size();) {
        const uint32_t length = (uint32_t{static_cast<uint8_t>(png[at])} << 24)
            | (uint32_t{static_cast<uint8_t>(png[at + 1])} << 16)
            | (uint32_t{static_cast<uint8_t>(png[at + 2])} << 8) | static_cast<uint8_t>(png[at + 3]);
        const std::string_view name(png.data() + at + 4, 4);
        if (name == "IDAT" || name == "IEND")
            break;
        written += png.substr(at, size_t{length} + 12);
        at += size_t{length} + 12;
    }
    written += chunkOf(kStripsChunk, table);
    for (size_t at = 0; at < compressed.size(); at += kMostBytesOfChunk)
        written += chunkOf("IDAT", std::string_view(compressed).substr(at, kMostBytesOfChunk));
    written += chunkOf("IEND", "");
    writeFile(file, written);
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

} // namespace

bool restartEachRow(const std::string& from, const Path& to)
{
    const auto output = owned(std::fopen(to.c_str(), "wb"), std::fclose);
    jpeg_decompress_struct reader{};
    jpeg_compress_struct writer{};
    JpegErrors errors{};
    reader.err = writer.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr info) {
        std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
    };
    // Nothing of ours lives between here and the jump back: the calls below hold only libjpeg's state.
    if (!output || setjmp(errors.escape) != 0) {
        jpeg_destroy_compress(&writer);
        jpeg_destroy_decompress(&reader);
        return false;
    }
    jpeg_create_decompress(&reader);
    jpeg_create_compress(&writer);
    jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(from.data()), from.size());
    jpeg_read_header(&reader, TRUE);
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&reader);
    jpeg_copy_critical_parameters(&reader, &writer);
    writer.restart_in_rows = 1;
    jpeg_stdio_dest(&writer, output.get());
    jpeg_write_coefficients(&writer, coefficients);
    jpeg_finish_compress(&writer);
    jpeg_finish_decompress(&reader);
    const bool sound = errors.manager.num_warnings == 0;
    jpeg_destroy_compress(&writer);
    jpeg_destroy_decompress(&reader);
    return sound && std::fflush(output.get()) == 0 && std::ferror(output.get()) == 0;
}

namespace {

/// The ink's box with a clear edge, widened to the steps, within `all`.
Box keptOf(const Box& ink, int step, const Box& all)
{
    const auto stepDown = [step](int value) { return std::max(value - kClearEdge, 0) / step * step; };
    const auto stepUp = [step](int value, int end) {
        return std::min((value + kClearEdge + step - 1) / step * step, end);
    };
    return {
        stepDown(ink.left), stepDown(ink.top), stepUp(ink.right, all.right), stepUp(ink.bottom, all.bottom)};
}

void writePart(cairo_surface_t* whole, const std::vector<std::pair<Box, Box>>& parts, int width, int height,
    const Path& file)
{
    const auto packed =
        owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const auto context = owned(cairo_create(packed.get()), cairo_destroy);
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    for (const auto& [kept, to] : parts) {
        cairo_save(context.get());
        cairo_rectangle(context.get(), to.left, to.top, to.right - to.left, to.bottom - to.top);
        cairo_clip(context.get());
        cairo_set_source_surface(context.get(), whole, to.left - kept.left, to.top - kept.top);
        cairo_paint(context.get());
        cairo_restore(context.get());
    }
    cairo_surface_flush(packed.get());
    if (cairo_surface_write_to_png(packed.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
    compressInStrips(file);
}

} // namespace

Canvas::Canvas(int width, int height, int scale)
    : m_scale(scale)
    , m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale),
          cairo_surface_destroy)
{
}

void Canvas::draw(const Picture& picture, int x, int y)
{
    // A surface of the picture's own size clips it, and keeps the layers of its filters small.
    const Canvas own(picture.width, picture.height, m_scale);
    const auto context = owned(cairo_create(own.m_surface.get()), cairo_destroy);
    cairo_scale(context.get(), m_scale, m_scale);

    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(picture.svg.data());
    const auto handle = owned(rsvg_handle_new_from_data(bytes, picture.svg.size(), &error), g_object_unref);
    const RsvgRectangle viewport{
        0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
        throw std::runtime_error(owned(error, g_error_free)->message);

    const auto target = owned(cairo_create(m_surface.get()), cairo_destroy);
    cairo_set_source_surface(target.get(), own.m_surface.get(), x * m_scale, y * m_scale);
    cairo_paint(target.get());
}

void Canvas::save(const Path& file, Border border) const
{
    cairo_surface_flush(m_surface.get());
    const bool isJpeg = file.extension() == ".jpg";
    if (border == Border::Cropped && !isJpeg)
        return saveCropped(file);
    const bool saved = isJpeg
        ? saveJpeg(file)
        : cairo_surface_write_to_png(m_surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
    if (!saved)
        throw std::runtime_error("cannot write " + file.string());
    if (!isJpeg)
        compressInStrips(file);
}

void Canvas::saveCropped(const Path& file) const
{
    cairo_surface_t* whole = m_surface.get();
    const Box all{0, 0, cairo_image_surface_get_width(whole), cairo_image_surface_get_height(whole)};
    const auto ink = inkOf(whole, all);
    const Box kept = ink ? keptOf(*ink, kCropStep * m_scale, all) : all;
    if (static_cast<double>(kept.area()) > (1 - kLeastSaving) * static_cast<double>(all.area()))
        return save(file, Border::Kept);
    writePart(whole, {{kept, {0, 0, kept.right - kept.left, kept.bottom - kept.top}}}, kept.right - kept.left,
        kept.bottom - kept.top, file);
    addChunk(file, kCanvasChunk, {all.right, all.bottom, kept.left, kept.top});
}

void Canvas::savePacked(const Path& file, const std::vector<Rectangle>& frames) const
{
    cairo_surface_flush(m_surface.get());
    cairo_surface_t* whole = m_surface.get();
    const Box all{0, 0, cairo_image_surface_get_width(whole), cairo_image_surface_get_height(whole)};
    const int step = kCropStep * m_scale;
    struct Part {
        Rectangle frame;
        Box kept;
        Box to;
    };
    std::vector<Part> parts;
    int64_t area = 0;
    for (const Rectangle& frame : frames) {
        const Box within = Box{frame.x * m_scale, frame.y * m_scale, (frame.x + frame.width) * m_scale,
            (frame.y + frame.height) * m_scale};
        const auto ink = inkOf(whole, within);
        const Box kept =
            ink ? keptOf(*ink, step, all) : Box{within.left, within.top, within.left, within.top};
        parts.push_back({frame, kept, {}});
        area += kept.area();
    }
    // In rows of about a square's width, the tallest first. Each part begins on a step, so that it is
    // resampled as the whole would be, and its clear edge keeps its neighbours' pixels out of its ink's
    // filtering.
    std::ranges::stable_sort(
        parts, std::greater(), [](const Part& part) { return part.kept.bottom - part.kept.top; });
    const int rowWidth = std::max(static_cast<int>(std::sqrt(static_cast<double>(area))) / step * step, step);
    int x = 0;
    int y = 0;
    int rowBottom = 0;
    int width = step;
    const auto stepped = [step](int value) { return (value + step - 1) / step * step; };
    for (Part& part : parts) {
        const int partWidth = part.kept.right - part.kept.left;
        const int partHeight = part.kept.bottom - part.kept.top;
        if (x > 0 && x + partWidth > rowWidth) {
            x = 0;
            y = stepped(rowBottom);
        }
        part.to = {x, y, x + partWidth, y + partHeight};
        x += stepped(partWidth);
        width = std::max(width, part.to.right);
        rowBottom = std::max(rowBottom, part.to.bottom);
    }
    const int height = std::max(rowBottom, step);
    if (static_cast<double>(int64_t{width} * height) > (1 - kLeastSaving) * static_cast<double>(all.area()))
        return save(file, Border::Kept);

    std::vector<std::pair<Box, Box>> copies;
    std::vector<int> numbers{all.right, all.bottom};
    for (const auto& [frame, kept, to] : parts) {
        copies.emplace_back(kept, to);
        numbers.insert(numbers.end(),
            {frame.x * m_scale, frame.y * m_scale, frame.width * m_scale, frame.height * m_scale, kept.left,
                kept.top, kept.right - kept.left, kept.bottom - kept.top, to.left, to.top});
    }
    writePart(whole, copies, width, height, file);
    addChunk(file, kFramesChunk, numbers);
}

bool Canvas::saveJpeg(const Path& file) const
{
    cairo_surface_t* surface = m_surface.get();
    const auto pixels =
        owned(SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(surface),
                  cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                  kBitsPerPixel, cairo_image_surface_get_stride(surface), SDL_PIXELFORMAT_XRGB8888),
            SDL_FreeSurface);
    return pixels && IMG_SaveJPG(pixels.get(), file.c_str(), kJpegQuality) == 0
        && restartEachRow(readFile(file), file);
}

} // namespace gamehall::art
