#include "platform/render/PictureHeader.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

namespace gamehall::platform {
namespace {

constexpr int64_t kLongestSide = 8192;

constexpr uint32_t kPngStart = 0x8950;
/// The rest of the signature, and the length and name of the chunk that holds the size.
constexpr std::string_view kPngBeforeSize{"NG\r\n\x1A\n\0\0\0\rIHDR", 14};
constexpr uint32_t kJpegStart = 0xFFD8;
/// The depth, colour type and methods of the header, and its checksum.
constexpr int kRestOfPngHeader = 5 + 4;
/// Where a cropped file's pixels lie on the whole picture: its width and height, and the left and top of the
/// file's pixels, as four big-endian 32-bit numbers. The bake puts it right after the header.
constexpr std::string_view kCanvasChunk = "caNv";
constexpr uint32_t kCanvasChunkLength = 16;
/// Where a packed sheet's frames lie: the whole width and height, then for each frame its rectangle on the
/// whole, the rectangle of the whole that the file holds for it, and that part's left and top in the file, as
/// big-endian 32-bit numbers (x, y, width and height for a rectangle).
constexpr std::string_view kFramesChunk = "frAm";
constexpr uint32_t kFrameLength = 40;
constexpr uint32_t kMostFrames = 4096;
/// The pixels are compressed in strips that inflate apart.
constexpr std::string_view kStripsChunk = "stRp";
/// Chunks that may come before the pixels, looked through for the ones above.
constexpr int kMostChunksBeforePixels = 8;

uint32_t readBigEndian(std::istream& stream, int bytes)
{
    uint32_t value = 0;
    while (bytes-- > 0)
        value = value << 8 | static_cast<uint8_t>(stream.get());
    return value;
}

std::optional<PictureHeader> checked(
    const std::istream& stream, PictureHeader::Format format, int64_t width, int64_t height)
{
    const auto fits = [](int64_t side) { return side > 0 && side <= kLongestSide; };
    if (!stream || !fits(width) || !fits(height) || width * height > kMostPixels)
        return std::nullopt;
    return PictureHeader{.format = format,
        .width = static_cast<int>(width),
        .height = static_cast<int>(height),
        .wholeWidth = static_cast<int>(width),
        .wholeHeight = static_cast<int>(height)};
}

/// A rectangle of `whole`'s size; a kept part may be empty, for a frame that is wholly clear.
std::optional<Box> boxIn(std::istream& stream, int64_t wholeWidth, int64_t wholeHeight, bool mayBeEmpty)
{
    const int64_t x = readBigEndian(stream, 4);
    const int64_t y = readBigEndian(stream, 4);
    const int64_t width = readBigEndian(stream, 4);
    const int64_t height = readBigEndian(stream, 4);
    const bool sized = mayBeEmpty ? width >= 0 && height >= 0 : width > 0 && height > 0;
    if (!stream || !sized || x + width > wholeWidth || y + height > wholeHeight)
        return std::nullopt;
    return Box{
        static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + width), static_cast<int>(y + height)};
}

void readCanvas(std::istream& stream, PictureHeader& header)
{
    const int64_t wholeWidth = readBigEndian(stream, 4);
    const int64_t wholeHeight = readBigEndian(stream, 4);
    const int64_t left = readBigEndian(stream, 4);
    const int64_t top = readBigEndian(stream, 4);
    if (checked(stream, header.format, wholeWidth, wholeHeight) && left + header.width <= wholeWidth
        && top + header.height <= wholeHeight) {
        header.wholeWidth = static_cast<int>(wholeWidth);
        header.wholeHeight = static_cast<int>(wholeHeight);
        header.left = static_cast<int>(left);
        header.top = static_cast<int>(top);
    }
}

void readFrames(std::istream& stream, uint32_t length, PictureHeader& header)
{
    const int64_t wholeWidth = readBigEndian(stream, 4);
    const int64_t wholeHeight = readBigEndian(stream, 4);
    if (!checked(stream, header.format, wholeWidth, wholeHeight))
        return;
    std::vector<PictureHeader::PackedFrame> frames;
    for (uint32_t read = 8; read < length; read += kFrameLength) {
        const auto frame = boxIn(stream, wholeWidth, wholeHeight, false);
        const auto kept = boxIn(stream, wholeWidth, wholeHeight, true);
        const int64_t fileLeft = readBigEndian(stream, 4);
        const int64_t fileTop = readBigEndian(stream, 4);
        if (!frame || !kept || fileLeft + kept->width() > header.width
            || fileTop + kept->height() > header.height)
            return;
        frames.push_back({*frame, *kept, static_cast<int>(fileLeft), static_cast<int>(fileTop)});
    }
    header.wholeWidth = static_cast<int>(wholeWidth);
    header.wholeHeight = static_cast<int>(wholeHeight);
    header.packedFrames = std::move(frames);
}

/// A place that does not hold the file, or is too large, is not believed: the file is shown as it is.
void readPlacing(std::istream& stream, PictureHeader& header)
{
    stream.ignore(kRestOfPngHeader);
    for (int chunk = 0; chunk < kMostChunksBeforePixels && stream; ++chunk) {
        const std::streampos start = stream.tellg();
        const uint32_t length = readBigEndian(stream, 4);
        std::string name(kCanvasChunk.size(), '\0');
        if (!stream.read(name.data(), std::ssize(name)) || name == "IDAT" || name == "IEND")
            return;
        const bool framesFit =
            length > 8 && (length - 8) % kFrameLength == 0 && (length - 8) / kFrameLength <= kMostFrames;
        if (name == kCanvasChunk && length == kCanvasChunkLength)
            readCanvas(stream, header);
        else if (name == kFramesChunk && framesFit)
            readFrames(stream, length, header);
        header.inStrips = header.inStrips || name == kStripsChunk;
        stream.seekg(start + static_cast<std::streamoff>(int64_t{length} + 12));
    }
}

std::optional<PictureHeader> readPng(std::istream& stream)
{
    std::string start(kPngBeforeSize.size(), '\0');
    if (!stream.read(start.data(), std::ssize(start)) || start != kPngBeforeSize)
        return std::nullopt;
    const uint32_t width = readBigEndian(stream, 4);
    auto header = checked(stream, PictureHeader::Format::Png, width, readBigEndian(stream, 4));
    if (header)
        readPlacing(stream, *header);
    return header;
}

constexpr uint32_t kFill = 0xFFFF;
constexpr uint32_t kLengthBytes = 2;

/// Whether a length follows the marker. A decoder steps over all else, and so would find another size.
bool beginsSegment(uint32_t marker)
{
    return (marker >= 0xFFC0 && marker <= 0xFFCF) || (marker >= 0xFFDB && marker <= 0xFFFE);
}

/// The marker and length of the segment that begins next, after any bytes that fill; nothing where none does.
std::optional<std::pair<uint32_t, uint32_t>> nextSegment(std::istream& stream)
{
    while (stream) {
        const uint32_t marker = readBigEndian(stream, 2);
        if (marker == kFill) {
            stream.unget();
            continue;
        }
        const uint32_t length = readBigEndian(stream, kLengthBytes);
        if (!stream || !beginsSegment(marker) || length < kLengthBytes)
            break;
        return std::pair(marker, length);
    }
    return std::nullopt;
}

/// After the frame: whether a restart interval is set before the scan, which lets its rows be decoded in
/// groups.
bool restartsBeforeScan(std::istream& stream)
{
    constexpr uint32_t kRestartInterval = 0xFFDD;
    constexpr uint32_t kStartOfScan = 0xFFDA;
    bool restarts = false;
    for (auto segment = nextSegment(stream); segment && segment->first != kStartOfScan;
         segment = nextSegment(stream)) {
        const auto [marker, length] = *segment;
        if (marker == kRestartInterval && length == kLengthBytes + 2)
            restarts = readBigEndian(stream, 2) != 0;
        else
            stream.ignore(length - kLengthBytes);
    }
    return restarts && stream;
}

std::optional<PictureHeader> readJpeg(std::istream& stream)
{
    constexpr uint32_t kBaselineFrame = 0xFFC0;
    constexpr uint32_t kProgressiveFrame = 0xFFC2;
    /// The bits of a sample, the height and the width.
    constexpr uint32_t kSizeBytes = 5;
    for (auto segment = nextSegment(stream); segment; segment = nextSegment(stream)) {
        const auto [marker, length] = *segment;
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            stream.ignore(); // bits per sample
            const uint32_t height = readBigEndian(stream, 2);
            auto header = checked(stream, PictureHeader::Format::Jpeg, readBigEndian(stream, 2), height);
            if (header && length >= kLengthBytes + kSizeBytes) {
                stream.ignore(length - kLengthBytes - kSizeBytes);
                header->inStrips = restartsBeforeScan(stream);
            }
            return header;
        }
        stream.ignore(length - kLengthBytes);
    }
    return std::nullopt;
}

std::optional<PictureHeader> readHeader(std::istream& stream)
{
    const uint32_t start = readBigEndian(stream, 2);
    if (start == kPngStart)
        return readPng(stream);
    return start == kJpegStart ? readJpeg(stream) : std::nullopt;
}

} // namespace

std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& file)
{
    // The header and the chunks before the pixels nearly always lie in the file's first few kilobytes. Read
    // at once, they are looked through without a call to the system for each step; only where the reading
    // went beyond them, a longer file is read again as a stream.
    constexpr std::streamsize kFirstBytes = 4096;
    std::ifstream stream(file, std::ios::binary);
    std::string bytes(kFirstBytes, '\0');
    stream.read(bytes.data(), kFirstBytes);
    const bool whole = stream.gcount() < kFirstBytes;
    bytes.resize(static_cast<size_t>(stream.gcount()));
    std::istringstream first(std::move(bytes));
    auto header = readHeader(first);
    if (first.good() || whole)
        return header;
    stream.clear();
    stream.seekg(0);
    return readHeader(stream);
}

} // namespace gamehall::platform
