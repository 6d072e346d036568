// Needs the rows of a picture in order, each read once; a decoder's rows go round a ring that the helpers
// share with it, so that they blend while it decodes.
#include "platform/render/Resampler.h"

#include "platform/render/PictureRows.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <system_error>
#include <thread>

namespace gamehall::platform {
namespace {

/// A screenful takes tens of milliseconds to resample on one thread, and a screen's background often holds up
/// its first frame, so the work of a large picture is shared among a few threads.
constexpr int64_t kLeastPixelsForBand = 256 * 1024;
constexpr unsigned kMostBands = 8;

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

} // namespace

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

int bandsFor(int width, int height)
{
    const auto most = static_cast<int64_t>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostBands));
    return static_cast<int>(std::clamp(int64_t{width} * height / kLeastPixelsForBand, int64_t{1}, most));
}

Bitmap resample(const Bitmap& bitmap, int toWidth, int toHeight)
{
    return resample(
        bitmap.width, bitmap.height, toWidth, toHeight,
        [&bitmap] { return [&bitmap](int y) { return &bitmap.at(0, y); }; }, bandsFor(toWidth, toHeight));
}

} // namespace gamehall::platform
