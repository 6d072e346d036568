#include "platform/render/PictureStore.h"

#include "platform/Log.h"
#include "platform/render/PictureHeader.h"

#include <algorithm>
#include <future>

namespace gamehall::platform {
namespace {

/// In pixels of a screen at layout scale 1. It holds the frames of the longest animation.
constexpr int64_t kUnusedBytesKept = 12 << 20;
/// A smaller picture is decoded in about a millisecond.
constexpr int kLeastPixelsForThread = 256 * 256;
constexpr int kPlaceholderSize = 64;

Bitmap paintPlaceholder()
{
    constexpr int kSquare = 16;
    constexpr Pixel kMagenta{.b = 255, .r = 255, .a = 255};
    Bitmap bitmap(kPlaceholderSize, kPlaceholderSize, {.a = 255});
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if ((x / kSquare + y / kSquare) % 2 == 0)
                bitmap.at(x, y) = kMagenta;
        }
    }
    return bitmap;
}

} // namespace

PictureStore::PictureStore(Finder finder, Decoding decoding)
    : m_finder(std::move(finder))
    , m_decoding(decoding)
    , m_placeholder(std::make_shared<Texture>(Texture{kPlaceholderSize, kPlaceholderSize, paintPlaceholder}))
{
}

Picture PictureStore::load(const std::string& name, std::optional<Rect> frame, double layoutScale)
{
    if (name.empty())
        return {};
    m_layoutScale = layoutScale;
    const auto file = m_finder ? m_finder(name, layoutScale > 1 ? 2 : 1) : std::nullopt;
    if (const Entry* entry = file ? entryOf(name, *file, layoutScale) : nullptr) {
        const Rect extent{0, 0, entry->extent.width, entry->extent.height};
        return {.texture = entry->texture, .extent = extent, .frame = frame.value_or(extent)};
    }
    reportMissing(name);
    const Rect extent = frame.value_or(Rect{0, 0, kPlaceholderSize, kPlaceholderSize});
    return {.texture = m_placeholder, .extent = extent, .frame = extent};
}

const PictureStore::Entry* PictureStore::entryOf(
    const std::string& name, const PictureFile& file, double layoutScale)
{
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file.path, error);
    Entry& entry = m_entries[file.path.native()];
    if (!entry.texture || entry.written != written) {
        const auto header = readPictureHeader(file.path);
        if (!header) {
            m_entries.erase(file.path.native());
            return nullptr;
        }
        // A file made for a denser screen is brought down to this one's pixels as it is decoded, so that no
        // texture holds more than the screen can show.
        const double density = file.density;
        const double shrink = std::min(layoutScale / density, 1.0);
        const int width = std::max(static_cast<int>(std::lround(header->width * shrink)), 1);
        const int height = std::max(static_cast<int>(std::lround(header->height * shrink)), 1);
        const bool ahead =
            m_decoding == Decoding::WhenLoaded && header->width * header->height >= kLeastPixelsForThread;
        const auto decode = [path = file.path, width, height]() -> std::optional<Bitmap> {
            auto bitmap = Bitmap::load(path);
            if (bitmap && (bitmap->width != width || bitmap->height != height))
                bitmap = bitmap->resampled(width, height);
            return bitmap;
        };
        const auto decoded = std::make_shared<std::future<std::optional<Bitmap>>>(
            std::async(ahead ? std::launch::async : std::launch::deferred, decode));
        const auto paint = [this, name, decoded] {
            auto bitmap = decoded->get();
            if (!bitmap)
                reportMissing(name);
            return bitmap ? std::move(*bitmap) : paintPlaceholder();
        };
        entry = {std::make_shared<Texture>(Texture{width, height, paint}),
            {header->width / density, header->height / density}, written};
    }
    entry.lastUse = ++m_uses;
    return &entry;
}

void PictureStore::trim()
{
    std::vector<decltype(m_entries)::iterator> unused;
    int64_t bytes = 0;
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
        if (entry->second.texture.use_count() > 1) {
            entry->second.lastUse = m_uses;
            continue;
        }
        unused.push_back(entry);
        bytes += entry->second.texture->bytes();
    }
    const auto budget =
        static_cast<int64_t>(static_cast<double>(kUnusedBytesKept) * m_layoutScale * m_layoutScale);
    if (bytes <= budget)
        return;
    std::ranges::sort(unused, {}, [](const auto& entry) { return entry->second.lastUse; });
    for (auto oldest = unused.begin(); bytes > budget; ++oldest) {
        bytes -= (*oldest)->second.texture->bytes();
        m_entries.erase(*oldest);
    }
}

void PictureStore::reportMissing(const std::string& name)
{
    if (m_missing.insert(name).second)
        logError("missing picture: {}", name);
}

} // namespace gamehall::platform
