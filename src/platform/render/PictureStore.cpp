#include "platform/render/PictureStore.h"

#include "platform/Log.h"
#include "platform/render/PictureHeader.h"

#include <algorithm>
#include <future>

namespace gamehall::platform {
namespace {

/// At density 1. It holds the frames of the longest animation.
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
    m_density = layoutScale > 1 ? 2 : 1;
    const auto file = m_finder ? m_finder(name, m_density) : std::nullopt;
    if (const auto texture = file ? textureOf(name, file->path) : nullptr) {
        const double density = file->density;
        const Rect extent{0, 0, texture->width / density, texture->height / density};
        return {.texture = texture, .extent = extent, .frame = frame.value_or(extent)};
    }
    reportMissing(name);
    const Rect extent = frame.value_or(Rect{0, 0, kPlaceholderSize, kPlaceholderSize});
    return {.texture = m_placeholder, .extent = extent, .frame = extent};
}

std::shared_ptr<Texture> PictureStore::textureOf(const std::string& name, const std::filesystem::path& file)
{
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    Entry& entry = m_entries[file.native()];
    if (!entry.texture || entry.written != written) {
        const auto header = readPictureHeader(file);
        if (!header) {
            m_entries.erase(file.native());
            return nullptr;
        }
        const bool ahead =
            m_decoding == Decoding::WhenLoaded && header->width * header->height >= kLeastPixelsForThread;
        const auto decoded = std::make_shared<std::future<std::optional<Bitmap>>>(
            std::async(ahead ? std::launch::async : std::launch::deferred, Bitmap::load, file));
        const auto paint = [this, name, decoded] {
            auto bitmap = decoded->get();
            if (!bitmap)
                reportMissing(name);
            return bitmap ? std::move(*bitmap) : paintPlaceholder();
        };
        entry = {std::make_shared<Texture>(Texture{header->width, header->height, paint}), written};
    }
    entry.lastUse = ++m_uses;
    return entry.texture;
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
    const int64_t budget = kUnusedBytesKept * m_density * m_density;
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
