// Decodes a picture whose file holds groups of rows that decode apart, each group on a thread of its own,
// into its own size or another.
#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Resampler.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace gamehall::platform {

/// While one is held, the parts of a call of `runInParts` run on threads that are kept for them, rather than
/// each on a thread made for it: made in a frame that decodes a screen's pictures, each new thread waits for
/// the process's memory map, which the page faults of the other decodings hold. The picture store's decoding
/// threads hold one; a program that seldom decodes keeps no threads for it.
class KeptPartThreads {
public:
    KeptPartThreads();
    KeptPartThreads(const KeptPartThreads&) = delete;
    KeptPartThreads& operator=(const KeptPartThreads&) = delete;
    ~KeptPartThreads();
};

/// Runs `part(0)` to `part(count - 1)`: the first here, and each of the others on a thread of its own, or
/// here where none is to be had. Safe to call from several threads at once.
void runInParts(int count, const std::function<void(int)>& part);

/// The picture, `width` by `height`, at the size asked for, from `groups` groups of its rows decoded at once:
/// each into the new rows whose upper old row lies in it. `openGroup(group)` gives the rows of one, from its
/// `first` up to its `end`, and the row at `end` below them where there is one: its `operator()(y)` gives row
/// `y` as pixels, each row asked for at most once and in order, and its `finish()` reads the rest of its rows
/// and says whether all were sound. Nothing when any group was not.
template <class OpenGroup>
std::optional<Bitmap> decodeInGroups(
    int width, int height, int groups, int toWidth, int toHeight, const OpenGroup& openGroup)
{
    const bool resized = toWidth != width || toHeight != height;
    Bitmap result = unsetBitmap(toWidth, toHeight);
    const std::vector<Tap> across = resized ? tapsAlong(width, toWidth) : std::vector<Tap>();
    const std::vector<Tap> down = resized ? tapsAlong(height, toHeight) : std::vector<Tap>();
    const size_t stride = static_cast<size_t>(toWidth) * kPixelBytes;
    // What each group needs is made here, so that its thread allocates as little as it can: a thread's own
    // heap keeps some of what was freed in it once the thread is gone.
    using Group = decltype(openGroup(0));
    std::vector<std::unique_ptr<Group>> opened;
    std::vector<BlendedRows> blended;
    for (int group = 0; group < groups; ++group) {
        opened.emplace_back(new Group(openGroup(group)));
        if (resized)
            blended.emplace_back(across);
    }
    std::atomic<bool> failed = false;
    runInParts(groups, [&](int group) {
        Group& rows = *opened[static_cast<size_t>(group)];
        if (!resized) {
            for (int y = rows.first; y < rows.end && !rows.failed; ++y)
                std::copy_n(rows(y), width, &result.at(0, y));
        } else {
            const auto below = [](const Tap& tap, int row) { return tap.first < row; };
            const auto from = std::lower_bound(down.begin(), down.end(), rows.first, below);
            const auto to = std::lower_bound(from, down.end(), rows.end, below);
            resampleRows(blended[static_cast<size_t>(group)], std::span(from, to), rows,
                reinterpret_cast<uint8_t*>(result.pixels.data())
                    + static_cast<size_t>(from - down.begin()) * stride,
                stride);
        }
        if (!rows.finish())
            failed = true;
    });
    return failed ? std::nullopt : std::optional(std::move(result));
}

} // namespace gamehall::platform
