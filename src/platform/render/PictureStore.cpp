#include "platform/render/PictureStore.h"

#include "platform/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/FreeingThread.h"
#include "platform/render/PictureHeader.h"
#include "platform/render/RowGroups.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <limits>
#include <mutex>
#include <stop_token>
#include <thread>
#include <unordered_set>

namespace gamehall::platform {
namespace {

/// In the screen's pixels, whatever its size, for all the pictures that nobody uses: a screenful at 1280x720,
/// such as the betting panel and the dealt cards' animations, which have been used again after a time unused.
/// A larger screen keeps fewer of its larger pictures, not more memory. The frames of the winners'
/// animations, more than that, are read again ahead of their turn, which costs less than keeping them.
constexpr int64_t kUnusedBytesKept = int64_t{1280} * 720 * sizeof(Pixel);
/// Of these, the pictures not used again so far, such as those of the screen that has just been left or of
/// the loading screen before a table: half a screenful.
constexpr int64_t kUnusedOnceBytesKept = kUnusedBytesKept / 2;
/// A smaller picture is decoded in about a millisecond, and is decoded by the frame that draws it: but for
/// the first, whose thread has the window's opening to wait for meanwhile.
constexpr int kLeastPixelsForThread = 256 * 256;
/// A screen may load dozens of large pictures at once. Decoded together, each would hold its file's pixels
/// and its own at the same time, and each thread would keep an allocator arena of its own.
constexpr int kDecodingThreads = 2;
/// The first screen's pictures hold up the start, when the rest of the machine is mostly idle, and those of a
/// screen that is being made its first frame: until that is drawn, and then until the queue is empty, a few
/// more threads help.
constexpr unsigned kMostDecodingThreadsAtStart = 6;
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

/// The whole sheet again from a packed file's pixels, which are `shrink` times the file's own.
Bitmap unpacked(const Bitmap& packed, const std::vector<PictureHeader::PackedFrame>& frames, double shrink,
    int width, int height)
{
    Bitmap whole(width, height);
    const auto scaled = [shrink](int value) { return static_cast<int>(std::lround(value * shrink)); };
    for (const auto& [frame, kept, fileLeft, fileTop] : frames) {
        const Box to{scaled(kept.left), scaled(kept.top), scaled(kept.right), scaled(kept.bottom)};
        const int fromLeft = scaled(fileLeft);
        const int fromTop = scaled(fileTop);
        const int columns = std::min({to.width(), width - to.left, packed.width - fromLeft});
        const int rows = std::min({to.height(), height - to.top, packed.height - fromTop});
        for (int row = 0; columns > 0 && row < rows; ++row) {
            const Pixel* from = &packed.at(fromLeft, fromTop + row);
            std::copy(from, from + columns, &whole.at(to.left, to.top + row));
        }
    }
    return whole;
}

/// Where a file is decoded smaller than this, the outermost pixels take their colour from further in.
constexpr double kLeastShrinkKeepingEdge = 0.5;

bool isNear(const Rect& one, const Rect& other)
{
    constexpr double kNear = 1e-6;
    return std::abs(one.x - other.x) < kNear && std::abs(one.y - other.y) < kNear
        && std::abs(one.width - other.width) < kNear && std::abs(one.height - other.height) < kNear;
}

/// A file made for a denser screen is brought down to this one's pixels as it is decoded, so that no texture
/// holds more than the screen can show.
double shrinkOf(const PictureFile& file, double layoutScale)
{
    return std::min(layoutScale / file.density, 1.0);
}

std::pair<int, int> textureSize(const PictureHeader& header, double shrink)
{
    return {std::max(static_cast<int>(std::lround(header.width * shrink)), 1),
        std::max(static_cast<int>(std::lround(header.height * shrink)), 1)};
}

} // namespace

/// One picture to decode, run by whoever comes first: a decoding thread, or the frame that must draw it.
class PictureStore::DecodeJob {
public:
    using Work = std::function<std::optional<Bitmap>()>;

    DecodeJob(Work work, int64_t bytes)
        : m_work(std::move(work))
        , m_bytes(bytes)
    {
    }

    int64_t bytes() const { return m_bytes; }

    /// On a decoding thread. Nothing happens when the job has been taken already.
    void run()
    {
        std::unique_lock lock(m_mutex);
        if (m_state != State::Waiting)
            return;
        runLocked(lock);
    }

    bool isDone()
    {
        const std::scoped_lock lock(m_mutex);
        return m_state == State::Done;
    }

    /// Runs the work here if nobody has begun it, and otherwise waits for it.
    std::optional<Bitmap> take()
    {
        std::unique_lock lock(m_mutex);
        if (m_state == State::Waiting)
            runLocked(lock);
        m_done.wait(lock, [this] { return m_state == State::Done; });
        if (m_error)
            std::rethrow_exception(m_error);
        return std::move(m_result);
    }

private:
    enum class State { Waiting, Running, Done };

    void runLocked(std::unique_lock<std::mutex>& lock)
    {
        m_state = State::Running;
        lock.unlock();
        std::optional<Bitmap> result;
        std::exception_ptr error;
        try {
            result = std::exchange(m_work, nullptr)();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        m_result = std::move(result);
        m_error = error;
        m_state = State::Done;
        m_done.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_done;
    State m_state = State::Waiting;
    Work m_work;
    int64_t m_bytes;
    std::optional<Bitmap> m_result;
    std::exception_ptr m_error;
};

/// A few threads that decode the pictures loaded ahead, oldest first. Those whose texture has gone before its
/// turn are skipped.
class PictureStore::DecodingThreads {
public:
    void add(const std::shared_ptr<DecodeJob>& job)
    {
        bool helped = false;
        {
            const std::scoped_lock lock(m_mutex);
            m_queue.push_back(job);
            helped = m_helpersServe;
        }
        start();
        m_waiting.notify_one();
        if (helped)
            m_helpersWaiting.notify_one();
    }

    /// The usual few threads, once, and more while a screen's first frame waits for its pictures.
    void start()
    {
        if (m_threads.empty()) {
            m_keptPartThreads.emplace();
            for (int thread = 0; thread < kDecodingThreads; ++thread)
                m_threads.emplace_back([this](std::stop_token stop) { serve(stop, false); });
        }
        startHelpers();
    }

    /// For a frame that waits for it: first in the queue, if it is still there.
    void hurry(const std::shared_ptr<DecodeJob>& job)
    {
        {
            const std::scoped_lock lock(m_mutex);
            const auto found = std::ranges::find_if(
                m_queue, [&job](const std::weak_ptr<DecodeJob>& queued) { return queued.lock() == job; });
            if (found == m_queue.end())
                return;
            // Counted once, however often it is hurried.
            if (found - m_queue.begin() >= m_hurried)
                ++m_hurried;
            m_queue.erase(found);
            m_queue.push_front(job);
        }
        m_helpersWaiting.notify_one();
    }

    /// Takes out of the queue those that have not begun and that `later` picks, in their order, leaving
    /// those hurried at its front. The first frame's list is known from now on.
    std::vector<std::shared_ptr<DecodeJob>> setAside(const std::function<bool(const DecodeJob&)>& later)
    {
        std::vector<std::shared_ptr<DecodeJob>> aside;
        const std::scoped_lock lock(m_mutex);
        if (std::exchange(m_listUnknown, false))
            m_helpersWaiting.notify_all();
        std::erase_if(
            m_queue, [&, position = std::ptrdiff_t{0}](const std::weak_ptr<DecodeJob>& queued) mutable {
                const auto job = queued.lock();
                if (position++ < m_hurried || !job || !later(*job))
                    return false;
                aside.push_back(job);
                return true;
            });
        return aside;
    }

    /// Until the first frame has been drawn.
    bool starting()
    {
        const std::scoped_lock lock(m_mutex);
        return !m_started;
    }

    /// A screen is being made, whose pictures its first frame waits for: until that frame has been drawn,
    /// and then until the queue is empty, a few more threads help, as they do at the start.
    void help()
    {
        bool queued = false;
        {
            const std::scoped_lock lock(m_mutex);
            m_helping = true;
            m_helpersServe = true;
            m_listUnknown = true;
            queued = !m_queue.empty();
        }
        if (queued)
            m_helpersWaiting.notify_all();
    }

    /// A frame has been drawn: the threads beyond the usual few wait for the next screen once they find
    /// nothing to do.
    void settle()
    {
        const std::scoped_lock lock(m_mutex);
        m_started = true;
        m_helping = false;
        if (m_queue.empty())
            m_helpersServe = false;
        if (std::exchange(m_listUnknown, false))
            m_helpersWaiting.notify_all();
    }

private:
    /// What a frame waits for first. Then the usual threads take the oldest, and the helpers the smallest:
    /// a screen that is being made loads its large pictures for later, such as hidden cards and a dialog's
    /// background, beside the many small ones that its first frame shows.
    std::weak_ptr<DecodeJob> takeNext(bool smallest)
    {
        auto next = m_queue.begin();
        if (m_hurried > 0) {
            --m_hurried;
        } else if (smallest) {
            next = smallestQueued();
        }
        auto job = std::move(*next);
        m_queue.erase(next);
        return job;
    }

    std::deque<std::weak_ptr<DecodeJob>>::iterator smallestQueued()
    {
        auto smallest = m_queue.begin();
        int64_t least = std::numeric_limits<int64_t>::max();
        for (auto queued = m_queue.begin(); queued != m_queue.end(); ++queued) {
            const auto job = queued->lock();
            const int64_t bytes = job ? job->bytes() : 0;
            if (bytes < least) {
                least = bytes;
                smallest = queued;
            }
        }
        return smallest;
    }

    /// Until the first frame of a screen that is being made has its list, its large pictures are left to
    /// the usual threads: most that it shows are small, and those that it loads for later, such as hidden
    /// cards and lights, would keep the helpers from them until the list sets them aside.
    bool helpersHaveWork()
    {
        if (!m_helpersServe || m_queue.empty())
            return false;
        if (m_hurried > 0 || !m_listUnknown)
            return true;
        const auto job = smallestQueued()->lock();
        return !job || job->bytes() < kLeastPixelsForThread;
    }

    /// Made once, at the start, and kept: each new thread of a screen that is being made would wait for the
    /// process's memory map while the other decodings fault in their pages, and the main thread made four of
    /// them in the frame that made the room.
    void startHelpers()
    {
        // Asking for the processors reads the system's files.
        static const unsigned wanted = std::clamp(std::thread::hardware_concurrency() / 2,
            static_cast<unsigned>(kDecodingThreads), kMostDecodingThreadsAtStart);
        if (!m_helpers.empty())
            return;
        {
            const std::scoped_lock lock(m_mutex);
            if (!m_helping)
                return;
        }
        for (int thread = kDecodingThreads; thread < static_cast<int>(wanted); ++thread)
            m_helpers.emplace_back([this](std::stop_token stop) { serve(stop, true); });
    }

    void serve(const std::stop_token& stop, bool helper)
    {
        for (;;) {
            std::shared_ptr<DecodeJob> job;
            {
                std::unique_lock lock(m_mutex);
                if (helper && !m_helping && m_queue.empty())
                    m_helpersServe = false;
                const bool woken = helper
                    ? m_helpersWaiting.wait(lock, stop, [this] { return helpersHaveWork(); })
                    : m_waiting.wait(lock, stop, [this] { return !m_queue.empty(); });
                if (!woken)
                    return;
                job = takeNext(helper).lock();
            }
            if (job)
                job->run();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_waiting;
    std::condition_variable_any m_helpersWaiting;
    std::deque<std::weak_ptr<DecodeJob>> m_queue;
    /// Set at the first frame drawn.
    bool m_started = false;
    /// From the start, and from the making of a screen, until the next frame is drawn.
    bool m_helping = true;
    /// The helpers take pictures: while helping, and then until they find the queue empty.
    bool m_helpersServe = true;
    /// From the making of a screen until its first frame's list is known or a frame is drawn.
    bool m_listUnknown = false;
    /// At the front of the queue, hurried by a frame that waits for them.
    std::ptrdiff_t m_hurried = 0;
    /// For the parts of the pictures that are decoded in parts.
    std::optional<KeptPartThreads> m_keptPartThreads;
    /// Last, so that the threads have stopped before the rest goes.
    std::vector<std::jthread> m_threads;
    std::vector<std::jthread> m_helpers;
};

PictureStore::PictureStore(Finder finder, Decoding decoding)
    : m_finder(std::move(finder))
    , m_decoding(decoding)
    , m_placeholder(std::make_shared<Texture>(Texture{kPlaceholderSize, kPlaceholderSize, paintPlaceholder}))
    , m_decodingThreads(std::make_unique<DecodingThreads>())
{
    // While a library is being loaded, no thread of the process can start: the loader holds its lock on the
    // threads' storage until the library's addresses are all resolved. The window opens on a thread of its
    // own, which loads the GL driver and its compiler meanwhile for some 30 ms, and the first screen's first
    // picture would wait for them. So the threads start with the store, before the loading has begun.
    if (decoding == Decoding::WhenLoaded)
        m_decodingThreads->start();
}

PictureStore::~PictureStore() = default;

const PictureStore::FoundFile* PictureStore::fileOf(const std::string& name, double layoutScale)
{
    const int density = layoutScale > 1 ? 2 : 1;
    auto known = m_found.find(name);
    if (known == m_found.end() || known->second.density != density) {
        Lookup lookup{.density = density};
        if (auto file = m_finder ? m_finder(name, density) : std::nullopt) {
            std::error_code error;
            const auto written = std::filesystem::last_write_time(file->path, error);
            lookup.found = FoundFile{std::move(*file), written};
        }
        known = m_found.insert_or_assign(name, std::move(lookup)).first;
    }
    return known->second.found ? &*known->second.found : nullptr;
}

void PictureStore::forgetFoundFiles()
{
    m_found.clear();
}

Picture PictureStore::load(const std::string& name, std::optional<Rect> frame, double layoutScale)
{
    if (name.empty())
        return {};
    const FoundFile* found = fileOf(name, layoutScale);
    if (Entry* entry = found ? entryOf(name, *found, layoutScale) : nullptr) {
        if (!entry->packed.empty())
            return frameOfPacked(*entry, frame);
        const Rect whole{0, 0, entry->whole.width, entry->whole.height};
        const Rect shown = frame.value_or(whole);
        const bool withinWhole =
            shown.x >= 0 && shown.y >= 0 && shown.right() <= whole.width && shown.bottom() <= whole.height;
        return {.texture = entry->texture,
            .extent = entry->extent,
            .frame = shown,
            .clearBeyondExtent = entry->clearEdge && withinWhole};
    }
    reportMissing(name);
    const Rect extent = frame.value_or(Rect{0, 0, kPlaceholderSize, kPlaceholderSize});
    return {.texture = m_placeholder, .extent = extent, .frame = extent};
}

/// A frame that the file holds as it is named draws from the packed texture; any other rectangle, and the
/// whole, from the sheet made whole again.
Picture PictureStore::frameOfPacked(Entry& entry, std::optional<Rect> frame)
{
    auto unpacked = entry.unpacked.lock();
    if (!unpacked) {
        unpacked = entry.unpack();
        entry.unpacked = unpacked;
    }
    const Rect all{0, 0, entry.whole.width, entry.whole.height};
    auto whole =
        std::make_shared<Picture>(Picture{.texture = unpacked, .extent = all, .frame = frame.value_or(all)});
    const auto found = std::ranges::find_if(
        entry.packed, [&](const PackedFrame& packed) { return frame && isNear(packed.frame, *frame); });
    if (found == entry.packed.end())
        return std::move(*whole);
    const Rect extent{found->kept.x - found->inFile.x, found->kept.y - found->inFile.y, entry.extent.width,
        entry.extent.height};
    return {.texture = entry.texture,
        .extent = extent,
        .frame = *frame,
        .ink = found->kept,
        .whole = std::move(whole)};
}

/// The frames of a packed sheet in layout units, and how to make the whole sheet again.
void PictureStore::preparePacked(Entry& entry, const std::string& name, const PictureFile& file,
    const PictureHeader& header, double shrink, std::pair<int, int> size)
{
    const double density = file.density;
    const auto [width, height] = size;
    const auto inUnits = [density](const Box& box) {
        return Rect{box.left / density, box.top / density, box.width() / density, box.height() / density};
    };
    for (const auto& [frame, kept, fileLeft, fileTop] : header.packedFrames)
        entry.packed.push_back({inUnits(frame), inUnits(kept), {fileLeft / density, fileTop / density}});
    const int wholeWidth = std::max(static_cast<int>(std::lround(header.wholeWidth * shrink)), 1);
    const int wholeHeight = std::max(static_cast<int>(std::lround(header.wholeHeight * shrink)), 1);
    entry.unpack = [this, name, path = file.path, width, height, shrink, wholeWidth, wholeHeight,
                       frames = header.packedFrames] {
        const auto paint = [=, this] {
            const auto bitmap = Bitmap::load(path, width, height);
            if (!bitmap)
                reportMissing(name);
            return bitmap ? unpacked(*bitmap, frames, shrink, wholeWidth, wholeHeight) : paintPlaceholder();
        };
        return std::make_shared<Texture>(Texture{wholeWidth, wholeHeight, paint});
    };
}

std::optional<std::pair<int, int>> PictureStore::textureSizeOf(const std::string& name, double layoutScale)
{
    const FoundFile* found = name.empty() ? nullptr : fileOf(name, layoutScale);
    if (!found)
        return std::nullopt;
    if (const auto entry = m_entries.find(found->file.path.native());
        entry != m_entries.end() && entry->second.texture && entry->second.written == found->written)
        return std::pair(entry->second.texture->width, entry->second.texture->height);
    const auto header = readPictureHeader(found->file.path);
    if (!header)
        return std::nullopt;
    return textureSize(*header, shrinkOf(found->file, layoutScale));
}

PictureStore::Entry* PictureStore::entryOf(
    const std::string& name, const FoundFile& found, double layoutScale)
{
    const auto& [file, written] = found;
    Entry& entry = m_entries[file.path.native()];
    // Known from before, and nobody uses it now.
    if (entry.lastUse > 0 && entry.texture.use_count() <= 1)
        entry.cameBack = true;
    if (!entry.texture || entry.written != written) {
        const auto header = headerOf(file.path, written);
        if (!header) {
            m_entries.erase(file.path.native());
            return nullptr;
        }
        const double density = file.density;
        const double shrink = shrinkOf(file, layoutScale);
        const auto [width, height] = textureSize(*header, shrink);
        const bool ahead = m_decoding == Decoding::WhenLoaded
            && (header->width * header->height >= kLeastPixelsForThread || m_onThreadsUntilDrawn
                || m_decodingThreads->starting());
        auto job = std::make_shared<DecodeJob>(
            [path = file.path, width, height] { return Bitmap::load(path, width, height); },
            int64_t{width} * height);
        if (ahead)
            m_decodingThreads->add(job);
        entry.job = job;
        entry.queued = ahead;
        const auto paint = [this, name, job] {
            auto bitmap = job->take();
            if (!bitmap)
                reportMissing(name);
            return bitmap ? std::move(*bitmap) : paintPlaceholder();
        };
        entry.texture = std::make_shared<Texture>(Texture{width, height, paint});
        entry.texture->ready = [weak = std::weak_ptr(job)] {
            const auto decoding = weak.lock();
            return decoding && decoding->isDone();
        };
        entry.texture->hurry = [threads = m_decodingThreads.get(), weak = std::weak_ptr(job)] {
            if (const auto decoding = weak.lock())
                threads->hurry(decoding);
        };
        entry.texture->streamed = entry.dropWhenUnused;
        entry.whole = {header->wholeWidth / density, header->wholeHeight / density};
        entry.extent = {
            header->left / density, header->top / density, header->width / density, header->height / density};
        // Each new pixel blends the two old ones nearest to it along each axis, and so the outermost of a
        // shrunk texture only ever blends the file's two outermost, which the bake leaves clear.
        entry.clearEdge = header->isCropped() && shrink >= kLeastShrinkKeepingEdge;
        entry.written = written;
        entry.packed.clear();
        entry.unpacked.reset();
        entry.unpack = nullptr;
        if (!header->packedFrames.empty())
            preparePacked(entry, name, file, *header, shrink, {width, height});
    }
    entry.lastUse = ++m_uses;
    return &entry;
}

void PictureStore::trim(FreeingThread* freeing)
{
    m_decodingThreads->settle();
    m_onThreadsUntilDrawn = false;
    std::vector<Entry*> unused;
    int64_t bytes = 0;
    int64_t onceBytes = 0;
    for (auto& [path, entry] : m_entries) {
        if (!entry.texture)
            continue;
        if (entry.texture.use_count() > 1) {
            entry.lastUse = m_uses;
            continue;
        }
        if (entry.dropWhenUnused) {
            entry.texture.reset();
            continue;
        }
        unused.push_back(&entry);
        bytes += entry.texture->bytes();
        onceBytes += entry.cameBack ? 0 : entry.texture->bytes();
    }
    if (bytes <= kUnusedBytesKept && onceBytes <= kUnusedOnceBytesKept)
        return;
    std::ranges::sort(unused, {}, &Entry::lastUse);
    for (Entry* oldest : unused) {
        if (bytes <= kUnusedBytesKept && (oldest->cameBack || onceBytes <= kUnusedOnceBytesKept))
            continue;
        bytes -= oldest->texture->bytes();
        onceBytes -= oldest->cameBack ? 0 : oldest->texture->bytes();
        // The entry stays, so that the picture counts as come back when it is loaded again. The pixels of a
        // large picture that was decoded and never uploaded have pages of their own, and giving them back
        // would take the frame a millisecond or more.
        if (freeing && oldest->texture->paint
            && oldest->texture->bytes() >= static_cast<int64_t>(UnsetAllocator<Pixel>::kLeastMappedBytes))
            freeing->free(std::move(oldest->texture));
        oldest->texture.reset();
    }
}

std::optional<PictureHeader> PictureStore::headerOf(
    const std::filesystem::path& file, std::filesystem::file_time_type written)
{
    const auto ahead = m_headersAhead.find(file.native());
    if (ahead == m_headersAhead.end())
        return readPictureHeader(file);
    auto [readWritten, header] = std::move(ahead->second);
    m_headersAhead.erase(ahead);
    return readWritten == written ? std::optional(std::move(header)) : readPictureHeader(file);
}

void PictureStore::readHeaderAhead(const std::string& name, double layoutScale)
{
    // As many as a few screens load, in case none of them is made.
    constexpr size_t kMostAhead = 256;
    const FoundFile* found = name.empty() ? nullptr : fileOf(name, layoutScale);
    if (!found || m_headersAhead.size() >= kMostAhead)
        return;
    const std::string& path = found->file.path.native();
    if (const auto known = m_entries.find(path);
        known != m_entries.end() && known->second.texture && known->second.written == found->written)
        return;
    if (const auto ahead = m_headersAhead.find(path);
        ahead != m_headersAhead.end() && ahead->second.first == found->written)
        return;
    // A damaged file is the load's to report.
    if (auto header = readPictureHeader(found->file.path))
        m_headersAhead.insert_or_assign(path, std::pair(found->written, std::move(*header)));
}

void PictureStore::decodeDrawnFirst(const DrawList& list)
{
    if (!m_onThreadsUntilDrawn || m_decoding != Decoding::WhenLoaded)
        return;
    std::unordered_set<const Texture*> drawn;
    for (const DrawItem& item : list.items)
        drawn.insert(item.texture.get());
    std::map<const DecodeJob*, std::weak_ptr<Texture>> later;
    for (const auto& [path, entry] : m_entries) {
        if (const auto job = entry.job.lock(); job && entry.texture && !drawn.contains(entry.texture.get()))
            later.emplace(job.get(), entry.texture);
    }
    for (auto& job : m_decodingThreads->setAside([&](const DecodeJob& job) { return later.contains(&job); }))
        m_setAside.emplace_back(job, later.at(job.get()));
}

void PictureStore::frameDrawn()
{
    if (m_setAside.empty())
        return;
    // Besides the store's own and the one made here.
    constexpr long kStoreAndHere = 2;
    const auto aside = std::exchange(m_setAside, {});
    for (const bool used : {true, false}) {
        for (const auto& [weakJob, weakTexture] : aside) {
            const auto job = weakJob.lock();
            const auto texture = weakTexture.lock();
            if (job && texture && (texture.use_count() > kStoreAndHere) == used)
                m_decodingThreads->add(job);
        }
    }
}

void PictureStore::decodeOnThreadsUntilDrawn()
{
    m_onThreadsUntilDrawn = true;
    m_decodingThreads->help();
}

Picture PictureStore::decodeAhead(const std::string& name, std::optional<Rect> frame, double layoutScale)
{
    Picture picture = load(name, frame, layoutScale);
    const FoundFile* file = fileOf(name, layoutScale);
    const auto found = file ? m_entries.find(file->file.path.native()) : m_entries.end();
    if (m_decoding != Decoding::WhenLoaded || found == m_entries.end())
        return picture;
    if (const auto job = found->second.job.lock(); job && !found->second.queued) {
        m_decodingThreads->add(job);
        found->second.queued = true;
    }
    forgetDoneAhead();
    const auto isThis = [&picture](
                            const std::weak_ptr<Texture>& ahead) { return ahead.lock() == picture.texture; };
    if (picture.texture && picture.texture->paint && std::ranges::none_of(m_ahead, isThis))
        m_ahead.push_back(picture.texture);
    return picture;
}

void PictureStore::forgetDoneAhead()
{
    // Besides the store's own and the one made here, somebody still holds it for its showing.
    constexpr long kStoreAndHere = 2;
    std::erase_if(m_ahead, [](const std::weak_ptr<Texture>& ahead) {
        const auto texture = ahead.lock();
        return !texture || !texture->paint || texture.use_count() <= kStoreAndHere;
    });
}

std::vector<std::shared_ptr<Texture>> PictureStore::decodedAhead(int64_t mostBytes)
{
    forgetDoneAhead();
    std::vector<std::shared_ptr<Texture>> decoded;
    for (const std::weak_ptr<Texture>& ahead : m_ahead) {
        const auto texture = ahead.lock();
        if (!texture->ready || !texture->ready() || (!decoded.empty() && texture->bytes() > mostBytes))
            continue;
        mostBytes -= texture->bytes();
        decoded.push_back(texture);
    }
    return decoded;
}

void PictureStore::dropWhenUnused(const std::string& name, double layoutScale)
{
    const FoundFile* file = fileOf(name, layoutScale);
    if (const auto found = file ? m_entries.find(file->file.path.native()) : m_entries.end();
        found != m_entries.end()) {
        found->second.dropWhenUnused = true;
        if (found->second.texture)
            found->second.texture->streamed = true;
    }
}

void PictureStore::reportMissing(const std::string& name)
{
    if (m_missing.insert(name).second)
        logError("missing picture: {}", name);
}

} // namespace gamehall::platform
