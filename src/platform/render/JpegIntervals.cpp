// Reads the file's segments up to its scan itself, and where each restart interval's bytes lie; each group of
// intervals is then decoded by libjpeg from a stream of its own, which the file's bytes make without being
// copied, and the rows go through the resampler's bands.
#include "platform/render/JpegIntervals.h"

#include "platform/render/PictureHeader.h"
#include "platform/render/PictureRows.h"
#include "platform/render/PixelPages.h"
#include "platform/render/Resampler.h"
#include "platform/render/RowGroups.h"

#include <cstdio>
// After <cstdio>, which it needs.
#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

namespace gamehall::platform {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

constexpr uint8_t kMarker = 0xFF;
constexpr uint8_t kStuffed = 0x00;
constexpr uint8_t kStartOfImage = 0xD8;
constexpr uint8_t kEndOfImage = 0xD9;
constexpr uint8_t kFirstRestart = 0xD0;
constexpr int kRestarts = 8;
constexpr uint8_t kBaselineFrame = 0xC0;
constexpr uint8_t kExtendedFrame = 0xC1;
constexpr uint8_t kHuffmanTables = 0xC4;
constexpr uint8_t kQuantisationTables = 0xDB;
constexpr uint8_t kRestartInterval = 0xDD;
constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kFirstApplication = 0xE0;
constexpr uint8_t kLastApplication = 0xEF;
constexpr uint8_t kComment = 0xFE;
constexpr int kBlock = 8;
constexpr int kMostSampling = 4;
constexpr int kLastCoefficient = 63;
/// Far more than the largest picture that is decoded at all would take.
constexpr uintmax_t kMostFileBytes = uintmax_t{64} << 20;
/// As many threads as decoding the file whole takes, the decoder and its helpers. The room's background alone
/// decodes in about 7 ms on eight and 10 ms on four, against 14 ms whole, but its first frame, whose pictures
/// all decode at once, then took longer with eight.
constexpr int kMostGroups = 4;

/// A JPEG of one baseline scan that holds all its components, with a restart marker after every few whole
/// rows of blocks: its bytes, read whole, and where each interval's coded bytes lie. Any other file, or one
/// in which anything is amiss, is decoded whole.
class IntervalJpeg {
public:
    /// The coded bytes of an interval, from `begin` up to `end`, without the marker after them.
    struct Interval {
        size_t begin = 0;
        size_t end = 0;
    };

    static std::optional<IntervalJpeg> open(const std::filesystem::path& file, const PictureHeader& header)
    {
        if (header.format != PictureHeader::Format::Jpeg)
            return std::nullopt;
        std::error_code error;
        const auto size = std::filesystem::file_size(file, error);
        const File stream(std::fopen(file.c_str(), "rb"), &std::fclose);
        if (error || size < 4 || size > kMostFileBytes || !stream)
            return std::nullopt;
        IntervalJpeg jpeg;
        try {
            jpeg.m_pages = Pages(static_cast<char*>(mapPages(size)), Unmapping{size});
        } catch (const std::bad_alloc&) {
            return std::nullopt;
        }
        if (std::fread(jpeg.m_pages.get(), 1, size, stream.get()) != size)
            return std::nullopt;
        jpeg.bytes = std::string_view(jpeg.m_pages.get(), size);
        return jpeg.parse(header) ? std::optional(std::move(jpeg)) : std::nullopt;
    }

    /// The whole file.
    std::string_view bytes;
    int width = 0;
    int height = 0;
    /// Where the scan's coded bytes begin: all before it is the header that each group's stream repeats.
    size_t scanBegins = 0;
    /// Where the frame's height lies, which each group's stream gives as its own.
    size_t heightAt = 0;
    int rowsOfInterval = 0;
    std::vector<Interval> intervals;

private:
    uint8_t at(size_t offset) const { return static_cast<uint8_t>(bytes[offset]); }
    static uint32_t bigEndian(std::span<const uint8_t> data, size_t offset)
    {
        return uint32_t{data[offset]} << 8 | data[offset + 1];
    }

    bool parse(const PictureHeader& header)
    {
        if (bytes.size() < 4 || at(0) != kMarker || at(1) != kStartOfImage)
            return false;
        uint32_t restartBlocks = 0;
        for (size_t offset = 2;;) {
            // A marker, after as many bytes that fill as there are.
            if (offset >= bytes.size() || at(offset) != kMarker)
                return false;
            while (offset < bytes.size() && at(offset) == kMarker)
                ++offset;
            if (bytes.size() - offset < 3)
                return false;
            const uint8_t marker = at(offset);
            const size_t length = size_t{at(offset + 1)} << 8 | at(offset + 2);
            if (length < 2 || length - 2 > bytes.size() - offset - 3)
                return false;
            const std::span data(reinterpret_cast<const uint8_t*>(bytes.data()) + offset + 3, length - 2);
            const size_t next = offset + 1 + length;
            if (marker == kBaselineFrame || marker == kExtendedFrame) {
                if (heightAt != 0 || !readFrame(data, header))
                    return false;
                heightAt = offset + 4;
            } else if (marker == kRestartInterval) {
                if (data.size() != 2)
                    return false;
                restartBlocks = bigEndian(data, 0);
            } else if (marker == kStartOfScan) {
                scanBegins = next;
                return heightAt != 0 && readScan(data) && findIntervals(restartBlocks);
            } else if (marker != kHuffmanTables && marker != kQuantisationTables && marker != kComment
                && (marker < kFirstApplication || marker > kLastApplication)) {
                // Another kind of frame, arithmetic coding, a number of lines given later, or anything else.
                return false;
            }
            offset = next;
        }
    }

    /// Eight bits a sample, of the header's size, of grey or of three colours.
    bool readFrame(std::span<const uint8_t> data, const PictureHeader& header)
    {
        if (data.size() < 6 || data[0] != kBlock)
            return false;
        height = static_cast<int>(bigEndian(data, 1));
        width = static_cast<int>(bigEndian(data, 3));
        const size_t count = data[5];
        if (width != header.width || height != header.height || (count != 1 && count != 3)
            || data.size() != 6 + 3 * count)
            return false;
        m_components.clear();
        for (size_t i = 0; i < count; ++i) {
            const Component component{data[6 + 3 * i], data[7 + 3 * i] >> 4, data[7 + 3 * i] & 0x0F};
            if (component.across < 1 || component.across > kMostSampling || component.down < 1
                || component.down > kMostSampling)
                return false;
            m_components.push_back(component);
        }
        // A grey picture's blocks are its rows of eight whatever its sampling says; only the plain one is
        // taken.
        return count == 3 || (m_components[0].across == 1 && m_components[0].down == 1);
    }

    /// One scan of every component, each once, of all coefficients at full precision.
    bool readScan(std::span<const uint8_t> data)
    {
        const size_t count = data.empty() ? 0 : data[0];
        if (count != m_components.size() || data.size() != 1 + 2 * count + 3)
            return false;
        std::vector<uint8_t> ids;
        for (size_t i = 0; i < count; ++i) {
            const uint8_t id = data[1 + 2 * i];
            if (std::ranges::count(ids, id) != 0
                || std::ranges::none_of(m_components, [id](const Component& c) { return c.id == id; }))
                return false;
            ids.push_back(id);
        }
        const size_t rest = 1 + 2 * count;
        return data[rest] == 0 && data[rest + 1] == kLastCoefficient && data[rest + 2] == 0;
    }

    /// The coded bytes between the restart markers, which come in order after each interval but the last,
    /// and the end of the picture after it.
    bool findIntervals(uint32_t restartBlocks)
    {
        int across = 1;
        int down = 1;
        for (const Component& component : m_components) {
            across = std::max(across, component.across);
            down = std::max(down, component.down);
        }
        const int blocksAcross = (width + kBlock * across - 1) / (kBlock * across);
        const int rowsOfBlocks = (height + kBlock * down - 1) / (kBlock * down);
        if (restartBlocks == 0 || restartBlocks % static_cast<uint32_t>(blocksAcross) != 0)
            return false;
        const auto rowsOfBlocksInInterval =
            static_cast<int>(restartBlocks / static_cast<uint32_t>(blocksAcross));
        rowsOfInterval = rowsOfBlocksInInterval * kBlock * down;
        const auto count =
            static_cast<size_t>((rowsOfBlocks + rowsOfBlocksInInterval - 1) / rowsOfBlocksInInterval);
        if (count < 2)
            return false;
        intervals.reserve(count);
        for (size_t offset = scanBegins, begin = scanBegins;;) {
            offset = bytes.find(static_cast<char>(kMarker), offset);
            if (offset == std::string_view::npos)
                return false;
            const size_t run = offset;
            while (offset + 1 < bytes.size() && at(offset + 1) == kMarker)
                ++offset;
            if (offset + 1 >= bytes.size())
                return false;
            const uint8_t marker = at(offset + 1);
            offset += 2;
            if (marker == kStuffed)
                continue;
            intervals.push_back({begin, run});
            begin = offset;
            if (marker == kEndOfImage)
                return intervals.size() == count;
            const auto expected = static_cast<uint8_t>(kFirstRestart + (intervals.size() - 1) % kRestarts);
            if (marker != expected || intervals.size() >= count)
                return false;
        }
    }

    struct Component {
        uint8_t id;
        int across;
        int down;
    };
    std::vector<Component> m_components;

    /// Pages of their own, which go straight back to the system once the file is decoded: freed in the heap,
    /// they would stay with the decoding thread.
    struct Unmapping {
        size_t bytes;
        void operator()(char* pages) const noexcept { unmapPages(pages, bytes); }
    };
    using Pages = std::unique_ptr<char[], Unmapping>;
    Pages m_pages{nullptr, Unmapping{0}};
};

/// The stream of a group of intervals, as a file of their rows alone would be: the file's header with their
/// height, their coded bytes with the restart markers between them counted from the first, and the end of
/// the picture. Only the header is copied.
class GroupStream {
public:
    GroupStream(const IntervalJpeg& jpeg, size_t first, size_t end, int height)
        : m_header(jpeg.bytes.substr(0, jpeg.scanBegins))
    {
        m_header[jpeg.heightAt] = static_cast<char>(height >> 8);
        m_header[jpeg.heightAt + 1] = static_cast<char>(height & 0xFF);
        m_pieces.emplace_back(reinterpret_cast<const uint8_t*>(m_header.data()), m_header.size());
        for (size_t i = first; i < end; ++i) {
            const IntervalJpeg::Interval& interval = jpeg.intervals[i];
            // An interval of no bytes is left out here, since libjpeg takes each piece to hold at least one,
            // and found damaged by the decoder, which meets the marker in its stead.
            if (interval.end > interval.begin)
                m_pieces.emplace_back(reinterpret_cast<const uint8_t*>(jpeg.bytes.data()) + interval.begin,
                    interval.end - interval.begin);
            m_pieces.emplace_back(i + 1 < end ? kRestartMarkers[(i - first) % kRestarts] : kEnd);
        }
        jpeg_source_mgr& manager = m_source.manager;
        manager.init_source = [](j_decompress_ptr) {};
        manager.fill_input_buffer = &fill;
        manager.skip_input_data = &skip;
        manager.resync_to_restart = &jpeg_resync_to_restart;
        manager.term_source = [](j_decompress_ptr) {};
    }
    GroupStream(const GroupStream&) = delete;
    GroupStream& operator=(const GroupStream&) = delete;

    jpeg_source_mgr& source() { return m_source.manager; }

private:
    /// The manager first, so that the decoder's pointer to it leads back to the stream.
    struct Source {
        jpeg_source_mgr manager;
        GroupStream* stream;
    };
    static_assert(std::is_standard_layout_v<Source>);

    static GroupStream& of(j_decompress_ptr decoder)
    {
        return *reinterpret_cast<Source*>(decoder->src)->stream;
    }

    static boolean fill(j_decompress_ptr decoder)
    {
        GroupStream& stream = of(decoder);
        jpeg_source_mgr& manager = stream.m_source.manager;
        if (stream.m_next == stream.m_pieces.size()) {
            // Asked for more than the end of the picture: damaged, and given another end, as libjpeg's own
            // sources do.
            ++decoder->err->num_warnings;
            manager.next_input_byte = kEnd.data();
            manager.bytes_in_buffer = kEnd.size();
            return TRUE;
        }
        const std::span<const uint8_t> piece = stream.m_pieces[stream.m_next++];
        manager.next_input_byte = piece.data();
        manager.bytes_in_buffer = piece.size();
        return TRUE;
    }

    static void skip(j_decompress_ptr decoder, long count)
    {
        jpeg_source_mgr& source = of(decoder).m_source.manager;
        for (; count > 0 && std::cmp_greater(count, source.bytes_in_buffer);
             count -= static_cast<long>(source.bytes_in_buffer))
            fill(decoder);
        if (count > 0) {
            source.next_input_byte += count;
            source.bytes_in_buffer -= static_cast<size_t>(count);
        }
    }

    static constexpr std::array<std::array<uint8_t, 2>, kRestarts> kRestartMarkers{
        {{kMarker, kFirstRestart}, {kMarker, kFirstRestart + 1}, {kMarker, kFirstRestart + 2},
            {kMarker, kFirstRestart + 3}, {kMarker, kFirstRestart + 4}, {kMarker, kFirstRestart + 5},
            {kMarker, kFirstRestart + 6}, {kMarker, kFirstRestart + 7}}};
    static constexpr std::array<uint8_t, 2> kEnd{kMarker, kEndOfImage};

    Source m_source{{}, this};
    std::string m_header;
    std::vector<std::span<const uint8_t>> m_pieces;
    size_t m_next = 0;
};

/// The rows of a group of intervals in turn, as pixels, each asked for at most once and in order, with those
/// of the intervals above and below it. Those are decoded and passed over, so that the colours that are
/// sampled across rows, which a decoder blends with the rows next to them, are those of the whole picture
/// at the group's edges too.
class GroupRows {
public:
    GroupRows(const IntervalJpeg& jpeg, size_t firstInterval, size_t endInterval)
        : first(static_cast<int>(firstInterval) * jpeg.rowsOfInterval)
        , end(std::min(static_cast<int>(endInterval) * jpeg.rowsOfInterval, jpeg.height))
        , m_next(static_cast<int>(firstInterval == 0 ? 0 : firstInterval - 1) * jpeg.rowsOfInterval)
        , m_row(static_cast<size_t>(jpeg.width))
    {
        const size_t decodedEnd = std::min(endInterval + 1, jpeg.intervals.size());
        const int decodedRows =
            std::min(static_cast<int>(decodedEnd) * jpeg.rowsOfInterval, jpeg.height) - m_next;
        m_stream = std::make_unique<GroupStream>(
            jpeg, firstInterval == 0 ? 0 : firstInterval - 1, decodedEnd, decodedRows);
        PictureHeader header{.format = PictureHeader::Format::Jpeg,
            .width = jpeg.width,
            .height = decodedRows,
            .wholeWidth = jpeg.width,
            .wholeHeight = decodedRows};
        m_rows = openJpegRows(m_stream->source(), header);
        failed = !m_rows;
    }

    const Pixel* operator()(int y)
    {
        for (; !failed && m_next <= y; ++m_next)
            failed = !m_rows->read(m_row.data());
        return m_row.data();
    }

    /// Reads the rest of the rows, and the end of the stream: whether all were sound.
    bool finish() { return !failed && m_rows->finish(); }

    const int first;
    const int end;
    bool failed = false;

private:
    int m_next;
    std::vector<Pixel, UnsetAllocator<Pixel>> m_row;
    std::unique_ptr<GroupStream> m_stream;
    std::unique_ptr<PictureRows> m_rows;
};

} // namespace

std::optional<Bitmap> decodeIntervals(
    const std::filesystem::path& file, const PictureHeader& header, int width, int height)
{
    const auto jpeg = IntervalJpeg::open(file, header);
    if (!jpeg)
        return std::nullopt;
    // Decoding, not blending, takes the time here, so the groups go by the file's size.
    const size_t intervals = jpeg->intervals.size();
    const int groups =
        std::min({static_cast<int>(intervals), bandsFor(jpeg->width, jpeg->height), kMostGroups});
    const auto groupOf = [&](int group) {
        const auto part = [&](int of) {
            return intervals * static_cast<size_t>(of) / static_cast<size_t>(groups);
        };
        return GroupRows(*jpeg, part(group), part(group + 1));
    };
    auto bitmap = decodeInGroups(jpeg->width, jpeg->height, groups, width, height, groupOf);
    // Of a colour or grey picture, which is all that is decoded in groups.
    if (bitmap)
        bitmap->knownOpaque = true;
    return bitmap;
}

} // namespace gamehall::platform
