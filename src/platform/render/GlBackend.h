#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Damage.h"
#include "platform/render/DrawList.h"
#include "platform/render/FreeingThread.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlTexture.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

namespace gamehall::platform {

class Window;

/// Draws lists with OpenGL ES 2 into a frame that it keeps, so that only what changed is drawn again.
class GlBackend {
public:
    /// With the window's context current, on any thread. Throws GraphicsError when the context cannot hold a
    /// frame of that size.
    GlBackend(Window& window, int width, int height);
    ~GlBackend();

    /// Draws the boxes of the list again: straight into the window's buffer where that buffer has alpha,
    /// takes the frame at its own size, keeps its pixels or tells how old they are, and the list masks
    /// nothing; into a frame of its own otherwise, which is then copied to the window.
    void draw(const DrawList& list, std::span<const Box> boxes);
    /// Shows the frame, of which `list` is the latest drawing. `changed` holds the boxes of it that were
    /// drawn again since it was last shown; when `whole`, all of the window is shown again.
    void present(const DrawList& list, std::span<const Box> changed, bool whole);
    Bitmap readPixels(const DrawList& list);
    /// Gives each texture that is still in use the pixels that it has on the GPU as its recipe, so that a
    /// back end made later, on another context, can upload it again. False, with no texture changed, when one
    /// of them cannot be read.
    bool handTexturesBack();

    /// Puts the pixels of these textures on the GPU ahead of the drawing that first needs them.
    void uploadAhead(std::span<const std::shared_ptr<Texture>> textures);
    /// Makes a texture of this size for a large picture that a screen yet to come will show, where the GPU
    /// holds none of that size: the first picture of the size to come up takes it over, so that its frame
    /// does not wait for the driver to clear fresh memory. A few milliseconds at a screen's size.
    void makeRoomAhead(int width, int height);
    /// A picture recorded of the screen that the list shows where it was recorded, and that would show the
    /// same pixels as its items, is drawn as those items until it is made: each call takes one step towards
    /// making one, its texture or its drawing, each a few milliseconds at a screen's size. Whether any
    /// recording of the list is still to be made.
    bool makeRecordingAhead(const DrawList& list);

    /// Whether the texture is on the GPU, with every pixel opaque.
    bool hasOpaque(const Texture& texture) const;
    /// Frees what is given to it on a thread of its own.
    FreeingThread& freeingThread() { return m_uploadedPixels; }
    int64_t textureBytes() const;
    int textureSwitches() const { return m_textureSwitches; }
    /// Whether the last drawing went straight into the window's buffer.
    bool drawsInWindow() const { return !m_kept; }

private:
    struct Resident {
        std::weak_ptr<Texture> source;
        std::unique_ptr<GlTexture> texture;
        bool streamed = false;
    };
    /// The frame that is drawn into when the window's buffer cannot be, and from which the window is shown.
    struct KeptFrame {
        KeptFrame(const GlFeatures& features, int width, int height);
        GlTexture texture;
        GlTarget target;
    };
    struct Batch {
        const DrawItem* item = nullptr;
        std::span<const Vertex> vertices;
        bool opaque = false;
        /// The pixels that its items may touch.
        Box bounds;
    };

    /// The large pictures of a drawing that are still being decoded, each with the texture made for it.
    using Awaited = std::vector<std::pair<std::shared_ptr<Texture>, std::unique_ptr<GlTexture>>>;

    /// The list, with the items of each recording that it shows in place and that is yet to be made in place
    /// of its picture.
    const DrawList& asDrawn(const DrawList& list);
    /// Puts the pictures of the list on the GPU, and returns those that are still being decoded.
    Awaited upload(const DrawList& list);
    /// Waits for the first of them that is decoded, or else the smallest, and puts it on the GPU.
    void uploadNext(Awaited& awaited);
    void uploadAll(const DrawList& list);
    /// Into `room` where it is given and takes the pixels; a recording into the room made ahead for it.
    void upload(const std::shared_ptr<Texture>& texture, bool mipmapped, std::unique_ptr<GlTexture> room);
    /// The bitmap's bytes may be reordered, and those of a mipmapped one go.
    std::unique_ptr<GlTexture> textureOf(Bitmap& bitmap, bool mipmapped);
    /// One of the textures that went, of this size and able to take a picture's pixels; none if there is
    /// none.
    std::unique_ptr<GlTexture> spareOf(int width, int height);
    GlTexture& residentOf(const Texture* texture);

    bool canDrawInWindow(const DrawList& list) const;
    void drawInWindow(const DrawList& list, std::span<const Box> boxes, Awaited awaited);
    /// Gives the boxes to a software rasteriser in parts, so that it draws while the rest is set up.
    void renderInParts(const DrawList& list, std::span<const Box> boxes);
    /// Brings the drawing to the place that the list asks for, and the buffer drawn into up to date.
    void prepare(const DrawList& list);
    std::vector<Box> lackingInWindow() const;
    void presentKeptFrame(std::span<const Box> changed, bool whole);
    void remember(std::span<const Box> changed, Box viewport);
    /// Of the boxes of the window's buffer, in its own pixels; all of it when there are none.
    void makeOpaque(std::span<const Box> inWindow);
    /// Into the window's buffer when `target` is null.
    void render(const DrawList& list, GlTarget* target, std::span<const Box> boxes, float clearAlpha);
    /// As `render`, while the pictures awaited are still being decoded: the items below the first that
    /// draws one of them are drawn meanwhile, and given to the rasteriser at once.
    void renderWhileDecoding(const DrawList& list, GlTarget* target, std::span<const Box> boxes,
        float clearAlpha, Awaited awaited);
    void bindTarget(const DrawList& list, GlTarget* target);
    void clip(Box box) const;
    /// Draws the items from `from` up to `to` in the box, clearing it first when `clear`.
    void renderBox(const DrawList& list, Box box, float clearAlpha, size_t from, size_t to, bool clear);
    void renderBox(const DrawList& list, Box box, float clearAlpha)
    {
        renderBox(list, box, clearAlpha, 0, list.items.size(), true);
    }
    bool isOpaque(const DrawItem& item);
    /// The first item to draw in the box among the first `count`: the topmost that hides all of it, or else
    /// the first of all.
    std::vector<DrawItem>::const_iterator firstShownIn(const DrawList& list, Box box, size_t count);
    std::vector<DrawItem>::const_iterator firstShownIn(const DrawList& list, Box box)
    {
        return firstShownIn(list, box, list.items.size());
    }
    /// Whether drawing the list leaves every pixel of the box opaque, with the textures that it draws from
    /// on the GPU.
    bool leavesOpaque(const DrawList& list, Box box);
    void drawBatch(const Batch& batch, Box box);
    /// Within the scissor as it stands.
    void drawUnclipped(const Batch& batch);
    void useStandardProgram(const std::optional<VertexColor>& tint);
    void drawCall(const ProgramCall& call, const Batch& batch);

    Window& m_window;
    GlFeatures m_features;
    int m_width;
    int m_height;
    bool m_windowHasAlpha = false;
    /// Null while the window's buffer is drawn into.
    std::unique_ptr<KeptFrame> m_kept;
    /// Once the window's buffer has been brought up to date after it was last shown: the boxes drawn into it.
    std::optional<Damage> m_drawnInWindow;
    /// Of those, where a blending may have left the alpha below opaque, in the rows of the drawing.
    Damage m_alphaLowered;
    /// The rows of the target that is drawn into go up from its bottom when this is not 0: its height.
    int m_rowsUpFrom = 0;
    GlTexture m_white;
    GlProgram m_copying;
    GlProgram m_tinted;
    GlProgram m_shaded;
    std::map<std::shared_ptr<const ProgramDefinition>, GlProgram> m_programs;
    std::unordered_map<const Texture*, Resident> m_residents;
    /// On the software rasteriser, the textures of the frames of streamed animations that went since the last
    /// drawing: a picture of the same size that comes meanwhile, such as the next frame, takes one over
    /// rather than have new pages mapped for it and faulted in one by one. The rest go at the next drawing.
    /// Other pictures that go, such as all of a hand's at its end, give their memory back once the pictures
    /// of the same drawing are up: a screen that comes in the frame that the last one goes, with a
    /// full-screen picture of its own, takes over the last one's.
    std::vector<std::unique_ptr<GlTexture>> m_spares;
    std::vector<std::unique_ptr<GlTexture>> m_gone;
    /// Made for the large pictures of a screen yet to come, and kept until one of them takes each.
    std::vector<std::unique_ptr<GlTexture>> m_madeAhead;
    /// The list as it is drawn while a recording that it shows in place is yet to be made.
    DrawList m_inPlace;
    /// The texture made ahead for a recording, which it is drawn into at the next step.
    std::weak_ptr<Texture> m_recordingRoomFor;
    std::unique_ptr<GlTexture> m_recordingRoom;

    std::array<float, 16> m_projection{};
    const Texture* m_lastTexture = nullptr;
    int m_textureSwitches = 0;
    /// What each of the last frames shown changed, the latest first, and where the picture lay in the window.
    std::deque<std::vector<Box>> m_shownChanges;
    Box m_shownViewport;
    /// The pixels of the large pictures once they are on the GPU.
    FreeingThread m_uploadedPixels;
};

} // namespace gamehall::platform
