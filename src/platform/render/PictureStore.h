#pragma once

#include "platform/render/Picture.h"
#include "platform/render/PictureHeader.h"
#include "platform/render/Renderer.h"

#include <map>
#include <set>

namespace gamehall::platform {

class FreeingThread;

/// Turns picture names into textures. All users of a file share one texture, and those that nobody uses any
/// more are kept up to a budget, since dialogs and frame animations soon ask for them again.
class PictureStore {
public:
    using Finder = std::function<std::optional<PictureFile>(const std::string& name, int density)>;

    enum class Decoding {
        /// For a renderer that hardly ever draws.
        WhenDrawn,
        /// Large pictures are decoded on other threads from their loading on, so that no frame waits for a
        /// row
        /// of them, and none at all for one that was loaded ahead.
        WhenLoaded,
    };

    PictureStore(Finder finder, Decoding decoding);
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;
    ~PictureStore();

    /// A file that is missing or damaged is logged, counted and shown as a placeholder. The empty name gives
    /// an empty picture.
    Picture load(const std::string& name, std::optional<Rect> frame, double layoutScale);
    /// As `load`, and has the pixels decoded on the decoding threads from now on, however small the picture,
    /// so that the frame that first shows it has only to upload them. The store keeps the picture while the
    /// returned one is held, beside the budget of unused pictures.
    Picture decodeAhead(const std::string& name, std::optional<Rect> frame, double layoutScale);
    /// The size in pixels of the texture that `load` would give, read from the file's header; none where the
    /// file is missing or cannot be read. Nothing is logged or counted.
    std::optional<std::pair<int, int>> textureSizeOf(const std::string& name, double layoutScale);
    /// For a screen that is being made: the pictures loaded until the next frame is drawn are decoded on the
    /// decoding threads, however small, with a few more threads until then, while the frame that first draws
    /// them decodes the rest of them itself.
    void decodeOnThreadsUntilDrawn();
    /// For a screen about to be made: reads the header of a picture that it will load, so that the frame
    /// that makes it has not to. Kept for that one load, as long as the file is not written again.
    void readHeaderAhead(const std::string& name, double layoutScale);
    /// For the first frame of a screen that is being made, once its list is known: of the pictures still
    /// waiting for a decoding thread, those that it draws keep their turns, and the others wait until it has
    /// been drawn (`frameDrawn`), so that they leave the processors to the frame's own pictures and to its
    /// drawing. The frame that draws one of them meanwhile decodes it itself, as any that the threads have
    /// not begun.
    void decodeDrawnFirst(const DrawList& list);
    /// A frame has been drawn: the pictures set aside for it go back to the threads, those that somebody
    /// uses first.
    void frameDrawn();
    /// Of the pictures decoded ahead and held, those whose pixels are made and not yet uploaded, up to so
    /// many bytes, or one larger: a frame that has time to spare can upload them.
    std::vector<std::shared_ptr<Texture>> decodedAhead(int64_t mostBytes);
    /// Drops the longest unused textures that exceed the budgets: one for pictures that have come back after
    /// a time unused, and a smaller one for the rest. Called at each frame drawn; from the first on, the
    /// pictures loaded ahead are decoded by fewer threads. Where `freeing` is given, a large picture that
    /// was decoded and never uploaded gives its pixels back on that thread.
    void trim(FreeingThread* freeing = nullptr);
    /// For the frames of a streamed animation, which are loaded again ahead of their next showing: kept,
    /// they would push out the pictures that a frame has to wait for, and each other, since they come back
    /// in a round longer than the budget. Once nobody uses it, such a picture goes at the next trim.
    void dropWhenUnused(const std::string& name, double layoutScale);
    /// A name is looked up once until this is called: a screen names the same pictures many times over, once
    /// for each seat. It is called wherever the files may have changed for all that the program knows: at
    /// each frame, before each report of the workers, which may have written one, and before the host's
    /// commands and the file operations.
    void forgetFoundFiles();

    const std::set<std::string>& missingNames() const { return m_missing; }

private:
    class DecodeJob;
    class DecodingThreads;

    /// In layout units: a frame of a packed sheet, the part of the whole that the file holds for it, and
    /// where that part lies in the file.
    struct PackedFrame {
        Rect frame;
        Rect kept;
        Point inFile;
    };

    struct Entry {
        std::shared_ptr<Texture> texture;
        /// In layout units: the whole picture, and the part of it that the texture holds.
        Size whole;
        Rect extent;
        /// The file holds only part of the picture, within a clear edge, and the texture's outermost pixels
        /// are clear too.
        bool clearEdge = false;
        std::vector<PackedFrame> packed;
        /// Of a packed sheet, made whole again for the drawings that need it.
        std::weak_ptr<Texture> unpacked;
        std::function<std::shared_ptr<Texture>()> unpack;
        /// Until the pixels are taken; queued on the decoding threads once.
        std::weak_ptr<DecodeJob> job;
        bool queued = false;
        /// A download may replace the file.
        std::filesystem::file_time_type written;
        uint64_t lastUse = 0;
        /// Loaded again after a time when nobody used it, so that it is likely to come back once more.
        bool cameBack = false;
        bool dropWhenUnused = false;
    };

    /// Where a name was found, and when the file was written.
    struct FoundFile {
        PictureFile file;
        std::filesystem::file_time_type written;
    };

    struct Lookup {
        int density = 1;
        std::optional<FoundFile> found;
    };

    /// Null where the file is missing. Good until forgetFoundFiles().
    const FoundFile* fileOf(const std::string& name, double layoutScale);
    Entry* entryOf(const std::string& name, const FoundFile& found, double layoutScale);
    /// The one read ahead where the file has not been written since, and otherwise the file's.
    std::optional<PictureHeader> headerOf(
        const std::filesystem::path& file, std::filesystem::file_time_type written);
    static Picture frameOfPacked(Entry& entry, std::optional<Rect> frame);
    void preparePacked(Entry& entry, const std::string& name, const PictureFile& file,
        const PictureHeader& header, double shrink, std::pair<int, int> size);
    void reportMissing(const std::string& name);
    /// Of the pictures decoded ahead, forgets those that are on the GPU, gone or held by nobody else, whose
    /// textures' memory the list would otherwise keep.
    void forgetDoneAhead();

    Finder m_finder;
    Decoding m_decoding;
    std::map<std::string, Entry> m_entries;
    /// By name, until forgetFoundFiles().
    std::map<std::string, Lookup, std::less<>> m_found;
    uint64_t m_uses = 0;
    std::shared_ptr<Texture> m_placeholder;
    std::set<std::string> m_missing;
    bool m_onThreadsUntilDrawn = false;
    /// By file, read ahead and not yet loaded, with the time at which the file was written.
    std::map<std::string, std::pair<std::filesystem::file_time_type, PictureHeader>, std::less<>>
        m_headersAhead;
    /// Taken out of the threads' queue by decodeDrawnFirst, in their order, until frameDrawn.
    std::vector<std::pair<std::weak_ptr<DecodeJob>, std::weak_ptr<Texture>>> m_setAside;
    /// Decoded ahead and not yet uploaded, as far as is known.
    std::vector<std::weak_ptr<Texture>> m_ahead;
    /// Last, so that no picture is being decoded while the rest goes.
    std::unique_ptr<DecodingThreads> m_decodingThreads;
};

} // namespace gamehall::platform
