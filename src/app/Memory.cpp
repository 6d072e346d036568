#include "app/Memory.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace gamehall {
namespace {

#ifdef __GLIBC__
/// Left to itself, glibc raises this threshold after the first large picture, and from then on keeps the
/// memory of all the later ones when they are freed.
constexpr int kLargeBlock = 256 << 10;
/// glibc's own.
constexpr int kTrimThreshold = 128 << 10;
/// The most that glibc takes from its heap for a single block on a 64-bit system.
constexpr int kLargestHeapBlock = 32 << 20;
/// For the first screen's pictures and the driver's copies of them, per pixel of the screen; the room stays
/// below a single block's most.
constexpr size_t kStartRoomPerPixel = 16;
constexpr size_t kMostStartRoom = 30 << 20;

/// The room is touched a piece at a time, so that the start's end can stop the thread that touches it. Each
/// piece holds the process's map of its memory for reading, and every mapping of a library (the GL driver
/// that the window's thread loads meanwhile, and its compiler) and every new thread's stack waits for the
/// piece to end: with pieces of a megabyte the driver took 10 ms longer to load. A few pages at a time cost
/// no more in all, and keep each wait short.
constexpr size_t kPiece = 16 << 10;

struct Start {
    Start() = default;
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;
    ~Start() { stopTouching(); }

    void stopTouching()
    {
        ended = true;
        if (toucher.joinable())
            toucher.join();
    }

    std::atomic<bool> starting = false;
    std::atomic<bool> ended = false;
    /// The pages of the room, until the thread that touches them starts.
    uintptr_t first = 0;
    uintptr_t end = 0;
    std::thread toucher;
};

Start& start()
{
    static Start start;
    return start;
}
#endif

} // namespace

void prepareMemoryForStart(int screenWidth, int screenHeight)
{
#ifdef __GLIBC__
    const size_t pixels =
        static_cast<size_t>(std::max(screenWidth, 1)) * static_cast<size_t>(std::max(screenHeight, 1));
    const size_t room = std::min(kStartRoomPerPixel * pixels, kMostStartRoom);
    // Large blocks come from the heap, and what is freed there stays there.
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * room));
    start().starting = true;
    void* block = std::malloc(room);
    if (!block)
        return;
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t first = (reinterpret_cast<uintptr_t>(block) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + room) & ~(page - 1);
    std::free(block);
    start().first = first;
    start().end = end;
#endif
}

void touchMemoryForStart()
{
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    const uintptr_t first = std::exchange(start().first, 0);
    const uintptr_t end = std::exchange(start().end, 0);
    if (first >= end || !start().starting)
        return;
    // This takes the pages without writing into them, so the allocator may hand them out meanwhile. Where the
    // system cannot, the room is taken as it is used, as it would be otherwise.
    start().toucher = std::thread([first, end] {
        for (uintptr_t piece = first; piece < end && !start().ended; piece += kPiece) {
            if (madvise(reinterpret_cast<void*>(piece), std::min(kPiece, end - piece), MADV_POPULATE_WRITE)
                != 0)
                return;
        }
    });
#endif
}

void returnFreedMemory()
{
#ifdef __GLIBC__
    if (start().starting.exchange(false)) {
        start().stopTouching();
        mallopt(M_MMAP_THRESHOLD, kLargeBlock);
        mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    }
    malloc_trim(0);
#endif
}

std::vector<FileMapping> fileMappings()
{
    std::vector<FileMapping> mappings;
    std::ifstream smaps("/proc/self/smaps");
    bool isFile = false;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first.ends_with(':')) {
            int64_t kib = 0;
            fields >> kib;
            if (isFile && first == "Rss:")
                mappings.back().resident = kib;
            else if (isFile && first == "Anonymous:")
                mappings.back().copied = kib;
            continue;
        }
        // A mapping's own line: its range, rights, offset, device, inode and path.
        std::string rights;
        std::string skipped;
        std::string path;
        fields >> rights >> skipped >> skipped >> skipped >> path;
        const size_t dash = first.find('-');
        isFile = path.starts_with('/') && dash != std::string::npos;
        if (!isFile)
            continue;
        FileMapping& mapping = mappings.emplace_back();
        mapping.start = std::stoull(first.substr(0, dash), nullptr, 16);
        mapping.end = std::stoull(first.substr(dash + 1), nullptr, 16);
        mapping.path = std::move(path);
        mapping.writable = rights.find('w') != std::string::npos;
        mapping.executable = rights.find('x') != std::string::npos;
        mapping.shared = rights.find('s') != std::string::npos;
    }
    return mappings;
}

namespace {

/// Gives back the pages of the mappings that `give` picks and that hold nothing but their file's own pages.
template <class Pick>
void returnFilePages(Pick give)
{
#ifdef __GLIBC__
    for (const FileMapping& mapping : fileMappings()) {
        // Pages that were written into hold what the file does not, such as a library's relocated tables.
        if (mapping.writable || mapping.copied > 0 || mapping.resident == 0 || !give(mapping))
            continue;
        madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED);
    }
#else
    static_cast<void>(give);
#endif
}

} // namespace

void returnPagesMappedSince(const std::vector<FileMapping>& before)
{
    std::set<std::pair<uintptr_t, uintptr_t>> known;
    for (const FileMapping& mapping : before)
        known.emplace(mapping.start, mapping.end);
    returnFilePages([&known](const FileMapping& mapping) {
        return !known.contains({mapping.start, mapping.end});
    });
}

void returnReadOnlyFilePages()
{
    // Code stays: the GL driver's compiler runs again whenever a drawing needs a new variant of a program, in
    // the frame that first draws it.
    returnFilePages([](const FileMapping& mapping) { return !mapping.executable && !mapping.shared; });
}

} // namespace gamehall
