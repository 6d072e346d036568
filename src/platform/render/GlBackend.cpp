#include "platform/render/GlBackend.h"

#include "platform/render/Damage.h"
#include "platform/render/Picture.h"
#include "platform/render/Placement.h"
#include "platform/render/Window.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <bit>
#include <utility>

namespace gamehall::platform {
namespace {

/// The pictures that a frame waits for the decoding threads to make have their textures made meanwhile from
/// this size on; a smaller one is decoded in about a millisecond, mostly by the frame itself.
constexpr int64_t kLeastBytesForRoom = int64_t{256} * 256 * sizeof(Pixel);

constexpr const char* kVertexSource = R"(
uniform mat4 u_mvp_matrix;
attribute vec2 a_position;
attribute vec2 a_tex_coord;
attribute vec4 a_color;
varying vec2 v_tex_coord;
varying vec4 v_color;
void main()
{
    gl_Position = u_mvp_matrix * vec4(a_position, 0.0, 1.0);
    v_tex_coord = a_tex_coord;
    v_color = a_color;
})";

constexpr const char* kFragmentStart = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D texture0;
varying vec2 v_tex_coord;
varying vec4 v_color;
uniform vec4 u_color;
)";

ProgramDefinition standardProgram(std::string name, const std::string& color)
{
    return {std::move(name), kVertexSource,
        kFragmentStart + ("void main() { gl_FragColor = " + color + "; }"), {{"u_color"}}};
}

std::array<float, 16> projection(float width, float firstRow, float lastRow)
{
    return std::bit_cast<std::array<float, 16>>(glm::ortho(0.0F, width, firstRow, lastRow));
}

void setEnabled(GLenum capability, bool enabled)
{
    (enabled ? glEnable : glDisable)(capability);
}

void scissor(Box box)
{
    glScissor(box.left, box.top, box.width(), box.height());
}

void setMasking(const DrawState& state)
{
    const bool masking = state.maskStep != MaskStep::None;
    const GLboolean colors = masking ? GL_FALSE : GL_TRUE;
    glColorMask(colors, colors, colors, colors);
    setEnabled(GL_STENCIL_TEST, masking || state.maskDepth > 0);
    glStencilFunc(GL_EQUAL, state.maskDepth, ~0U);
    const GLenum step = state.maskStep == MaskStep::Raise ? GL_INCR : GL_DECR;
    glStencilOp(GL_KEEP, GL_KEEP, masking ? step : GL_KEEP);
}

void pointAt(std::span<const Vertex> vertices)
{
    const Vertex& first = vertices.front();
    glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
    glVertexAttribPointer(GlProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.s);
    glVertexAttribPointer(
        GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), first.color.data());
}

/// Calls `visit` with each texture that the list draws from, and how it is sampled there.
template <class Visit>
void forEachTexture(const DrawList& list, Visit&& visit)
{
    for (const DrawItem& item : list.items) {
        if (item.texture)
            visit(item.texture, item.state.sampling);
        if (!item.call)
            continue;
        for (const ProgramArgument& argument : item.call->arguments) {
            if (argument.texture)
                visit(argument.texture, argument.sampling);
        }
    }
}

/// Over an opaque pixel, most blendings leave it opaque: those that keep all of what lies under it, and
/// those that lay a premultiplied colour over it. A mask's steps write no colour.
bool mayLowerAlpha(const DrawState& state, bool opaque, bool ownProgram)
{
    if (state.maskStep != MaskStep::None)
        return false;
    if (opaque)
        return ownProgram;
    const auto isWhole = [](BlendFactor factor) {
        return factor == BlendFactor::One || factor == BlendFactor::DstAlpha
            || factor == BlendFactor::DstColor;
    };
    const BlendFactor destination = state.blend.destination;
    if (isWhole(destination))
        return false;
    const bool keepsTheRest =
        destination == BlendFactor::OneMinusSrcAlpha || destination == BlendFactor::OneMinusSrcColor;
    return !keepsTheRest || !isWhole(state.blend.source);
}

/// The whole of the viewport, and of the picture drawn over it, for a projection of 1 by 1.
constexpr std::array<Vertex, 4> kCorners{{{0, 0, 0, 0}, {1, 0, 1, 0}, {0, 1, 0, 1}, {1, 1, 1, 1}}};

bool isMask(const DrawItem& item)
{
    return item.state.maskStep != MaskStep::None || item.state.maskDepth > 0;
}

/// The same box in the pixels of the window, whose rows go up from its bottom.
Box upwards(Box box, int height)
{
    return {box.left, height - box.bottom, box.right, height - box.top};
}

void drawVertices(Primitive primitive, std::span<const Vertex> vertices)
{
    glDrawArrays(static_cast<GLenum>(primitive), 0, static_cast<GLsizei>(vertices.size()));
}

} // namespace

GlBackend::KeptFrame::KeptFrame(const GlFeatures& features, int width, int height)
    : texture(features, width, height)
    , target(texture)
{
}

GlBackend::GlBackend(Window& window, int width, int height)
    : m_window(window)
    , m_features(GlFeatures::query())
    , m_width(width)
    , m_height(height)
    , m_white(m_features, Bitmap(1, 1, {255, 255, 255, 255}))
    , m_copying(standardProgram("copying", "texture2D(texture0, v_tex_coord)"))
    , m_tinted(standardProgram("tinted", "texture2D(texture0, v_tex_coord) * u_color"))
    // Mesa 22's shortcut for simple programs gets vertex colours wrong. The needless min() keeps this one off
    // it.
    , m_shaded(standardProgram("shaded", "min(texture2D(texture0, v_tex_coord) * v_color, 1.0)"))
{
    if (!m_copying.isUsable() || !m_tinted.isUsable() || !m_shaded.isUsable())
        throw GraphicsError("the OpenGL ES 2 driver cannot draw a frame");
    // The compiler's own tables, several MiB, are made again for the next program, which seldom comes.
    glReleaseShaderCompiler();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    m_windowHasAlpha = alphaBits >= 8;
    glDisable(GL_DITHER);
    for (const GLuint attribute : {GlProgram::kPosition, GlProgram::kTexCoord, GlProgram::kColor})
        glEnableVertexAttribArray(attribute);
}

GlBackend::~GlBackend()
{
    m_window.makeCurrent();
}

void GlBackend::draw(const DrawList& list, std::span<const Box> boxes)
{
    m_window.makeCurrent();
    m_spares.clear();
    for (auto entry = m_residents.begin(); entry != m_residents.end();) {
        if (!entry->second.source.expired()) {
            ++entry;
            continue;
        }
        if (m_features.software)
            (entry->second.streamed ? m_spares : m_gone).push_back(std::move(entry->second.texture));
        entry = m_residents.erase(entry);
    }
    if (m_recordingRoomFor.expired())
        m_recordingRoom.reset();
    const DrawList& drawn = asDrawn(list);
    Awaited awaited = upload(drawn);
    m_gone.clear();
    m_textureSwitches = 0;
    m_lastTexture = nullptr;
    const Box frame{0, 0, m_width, m_height};
    if (canDrawInWindow(drawn)) {
        // What was drawn into the kept frame since the window was last shown is not in the window yet.
        const bool wasKept = m_kept != nullptr;
        m_kept.reset();
        drawInWindow(drawn, wasKept ? std::span(&frame, 1) : boxes, std::move(awaited));
        return;
    }
    // Made only once the window's buffer cannot be drawn into.
    const bool fresh = !m_kept;
    if (fresh) {
        auto kept = std::make_unique<KeptFrame>(m_features, m_width, m_height);
        if (!kept->target.isComplete())
            throw GraphicsError("the OpenGL ES 2 driver cannot draw a frame of this size");
        m_kept = std::move(kept);
    }
    m_drawnInWindow.reset();
    m_alphaLowered.clear();
    // Opaque black, because circular pictures blend against the alpha of what lies under them.
    const std::span<const Box> shown = fresh ? std::span(&frame, 1) : boxes;
    if (awaited.empty())
        render(drawn, &m_kept->target, shown, 1);
    else
        renderWhileDecoding(drawn, &m_kept->target, shown, 1, std::move(awaited));
}

const DrawList& GlBackend::asDrawn(const DrawList& list)
{
    const auto isOpaque = [this](const Texture& texture) { return hasOpaque(texture); };
    const auto inPlace = [&](const DrawItem& item) { return recordingShownInPlace(item, isOpaque); };
    // The items hold their pictures.
    m_inPlace.clear();
    if (std::ranges::none_of(list.items, inPlace))
        return list;
    m_inPlace.vertices = list.vertices;
    for (const DrawItem& item : list.items) {
        const DrawList* recording = inPlace(item);
        if (!recording) {
            m_inPlace.items.push_back(item);
            continue;
        }
        const size_t offset = m_inPlace.vertices.size();
        m_inPlace.vertices.insert(
            m_inPlace.vertices.end(), recording->vertices.begin(), recording->vertices.end());
        for (DrawItem recorded : recording->items) {
            recorded.firstVertex += offset;
            m_inPlace.items.push_back(std::move(recorded));
        }
    }
    return m_inPlace;
}

bool GlBackend::makeRecordingAhead(const DrawList& list)
{
    const auto isRecording = [](const DrawItem& item) { return item.texture && item.texture->recording; };
    const auto next = std::ranges::find_if(list.items, isRecording);
    if (next == list.items.end())
        return false;
    m_window.makeCurrent();
    const std::shared_ptr<Texture>& texture = next->texture;
    if (m_recordingRoomFor.lock() == texture) {
        upload(texture, false, nullptr);
        m_inPlace.clear();
        return std::ranges::any_of(list.items, isRecording);
    }
    const DrawList& recording = *texture->recording;
    uploadAll(recording);
    const Box whole{0, 0, texture->width, texture->height};
    m_recordingRoom = std::make_unique<GlTexture>(
        m_features, texture->width, texture->height, leavesOpaque(recording, whole));
    m_recordingRoomFor = texture;
    return true;
}

bool GlBackend::canDrawInWindow(const DrawList& list) const
{
    // The window's buffer has no stencil, since one would cost as much as a frame of its own.
    return m_windowHasAlpha && m_window.tellsBackBuffer()
        && innerBox(m_window.viewport()) == Box{0, 0, m_width, m_height}
    && std::ranges::none_of(list.items, isMask);
}

void GlBackend::drawInWindow(const DrawList& list, std::span<const Box> boxes, Awaited awaited)
{
    Damage drawing;
    if (!m_drawnInWindow) {
        // The first drawing since the buffer was last shown brings it up to date.
        m_drawnInWindow.emplace();
        for (const Box& box : lackingInWindow())
            drawing.add(box);
    }
    for (const Box& box : boxes)
        drawing.add(box);
    if (!awaited.empty())
        renderWhileDecoding(list, nullptr, drawing.boxes(), 1, std::move(awaited));
    else if (m_features.software)
        renderInParts(list, drawing.boxes());
    else
        render(list, nullptr, drawing.boxes(), 1);
    // The software rasteriser, given more work on this buffer before it has ended this, keeps the memory of
    // a whole frame's work twice over: 7 MiB at 1920x1080. It shows nothing before it has ended anyway.
    if (m_features.software)
        glFinish();
    for (const Box& box : drawing.boxes())
        m_drawnInWindow->add(box);
}

void GlBackend::renderInParts(const DrawList& list, std::span<const Box> boxes)
{
    // The software rasteriser's threads draw a part while this thread sets up the next. Each part in flight
    // costs it about 1.5 MiB that it keeps from then on, so the frame goes in three at most.
    constexpr int64_t kParts = 3;
    int64_t pixels = 0;
    for (const Box& box : boxes)
        pixels += box.area();
    int64_t drawn = 0;
    int64_t given = 1;
    for (const Box& box : boxes) {
        render(list, nullptr, std::span(&box, 1), 1);
        drawn += box.area();
        if (given < kParts && drawn * kParts >= pixels * given) {
            glFlush();
            ++given;
        }
    }
}

std::vector<Box> GlBackend::lackingInWindow() const
{
    const Box frame{0, 0, m_width, m_height};
    const int age = innerBox(m_window.viewport()) == m_shownViewport ? m_window.backBufferAge() : 0;
    if (age <= 0 || static_cast<size_t>(age) > m_shownChanges.size() + 1)
        return {frame};
    std::vector<Box> lacking;
    for (int older = 0; older < age - 1; ++older)
        lacking.insert(lacking.end(), m_shownChanges[older].begin(), m_shownChanges[older].end());
    return lacking;
}

void GlBackend::prepare(const DrawList& list)
{
    // A window that has lost its picture, or a change between the two ways of drawing, is made up for here.
    if (canDrawInWindow(list) == drawsInWindow() && (m_kept || m_drawnInWindow))
        return;
    draw(list, {});
}

GlBackend::Awaited GlBackend::upload(const DrawList& list)
{
    // The pictures whose pixels are not on the GPU yet, and whether the list draws them small: their smaller
    // levels are made while the pixels are at hand. Most frames have none.
    std::unordered_map<const Texture*, bool> pending;
    std::vector<std::shared_ptr<Texture>> order;
    std::vector<GlTexture*> drawnSmall;
    forEachTexture(list, [&](const std::shared_ptr<Texture>& texture, Sampling sampling) {
        if (!texture->paint && !texture->recording) {
            const auto resident = m_residents.find(texture.get());
            if (sampling == Sampling::Mipmap && resident != m_residents.end())
                drawnSmall.push_back(resident->second.texture.get());
            return;
        }
        const auto [found, isNew] = pending.try_emplace(texture.get(), false);
        found->second |= sampling == Sampling::Mipmap;
        if (isNew)
            order.push_back(texture);
    });
    // Those that went and that no picture of this drawing can take over give their memory back now.
    std::erase_if(m_gone, [&](const std::unique_ptr<GlTexture>& gone) {
        return std::ranges::none_of(order, [&](const std::shared_ptr<Texture>& texture) {
            return texture->paint && texture->width == gone->width() && texture->height == gone->height();
        });
    });
    // Smallest first: a large picture takes the longest to decode, and the others can go up meanwhile.
    std::ranges::stable_sort(order, {}, &Texture::bytes);
    // The decoding threads take those that wait from the largest down, ahead of pictures for later, while
    // this thread takes them from the smallest up.
    for (const auto& texture : order) {
        if (texture->paint && texture->hurry && texture->ready && !texture->ready())
            texture->hurry();
    }
    // So can the room of the large ones that are still being decoded: on the software rasteriser, the driver
    // clearing fresh memory for a texture takes longer than copying its pixels into it.
    std::unordered_map<const Texture*, std::unique_ptr<GlTexture>> rooms;
    for (const auto& texture : order) {
        if (texture->bytes() >= kLeastBytesForRoom && !pending.at(texture.get()) && texture->paint
            && texture->ready && !texture->ready()
            && std::max(texture->width, texture->height) <= m_features.longestTextureSide) {
            auto room = spareOf(texture->width, texture->height);
            rooms[texture.get()] = room
                ? std::move(room)
                : std::make_unique<GlTexture>(m_features, texture->width, texture->height);
        }
    }
    for (const auto& texture : order) {
        if (!rooms.contains(texture.get()))
            upload(texture, pending.at(texture.get()), nullptr);
    }
    // A picture on the GPU that is drawn small for the first time gets its smaller levels before anything is
    // drawn, so that reading its pixels back waits for nothing.
    for (GlTexture* texture : drawnSmall)
        texture->prepare(Sampling::Mipmap);
    Awaited awaited;
    for (const auto& texture : order) {
        if (const auto room = rooms.find(texture.get()); room != rooms.end())
            awaited.emplace_back(texture, std::move(room->second));
    }
    return awaited;
}

void GlBackend::uploadNext(Awaited& awaited)
{
    // In the order in which they are decoded: the frame waits only for the last of them.
    auto next = std::ranges::find_if(awaited, [](const auto& each) { return each.first->ready(); });
    if (next == awaited.end())
        next = std::ranges::min_element(awaited, {}, [](const auto& each) { return each.first->bytes(); });
    upload(next->first, false, std::move(next->second));
    awaited.erase(next);
}

void GlBackend::uploadAll(const DrawList& list)
{
    for (Awaited awaited = upload(list); !awaited.empty();)
        uploadNext(awaited);
}

void GlBackend::uploadAhead(std::span<const std::shared_ptr<Texture>> textures)
{
    m_window.makeCurrent();
    for (const auto& texture : textures)
        upload(texture, false, nullptr);
}

void GlBackend::makeRoomAhead(int width, int height)
{
    if (int64_t{width} * height * static_cast<int64_t>(sizeof(Pixel)) < kLeastBytesForRoom
        || std::max(width, height) > m_features.longestTextureSide)
        return;
    const auto ofSize = [&](const std::unique_ptr<GlTexture>& texture) {
        return texture->width() == width && texture->height() == height;
    };
    // One of the same size that goes when the screen comes is taken over as it is.
    const auto inUse = [&](const auto& entry) {
        return !entry.second.source.expired() && ofSize(entry.second.texture);
    };
    if (std::ranges::any_of(m_residents, inUse) || std::ranges::any_of(m_madeAhead, ofSize))
        return;
    m_window.makeCurrent();
    m_madeAhead.push_back(std::make_unique<GlTexture>(m_features, width, height));
}

void GlBackend::upload(
    const std::shared_ptr<Texture>& texture, bool mipmapped, std::unique_ptr<GlTexture> room)
{
    if (!texture)
        return;
    if (const auto paint = std::exchange(texture->paint, nullptr)) {
        Bitmap bitmap = paint();
        // A picture that could not be read is a placeholder of another size.
        if (!room || !room->takePixels(m_features, bitmap))
            room = textureOf(bitmap, mipmapped);
        m_residents[texture.get()] = {texture, std::move(room), texture->streamed};
        if (bitmap.pixels.size() * sizeof(Pixel) >= UnsetAllocator<Pixel>::kLeastMappedBytes)
            m_uploadedPixels.free(std::move(bitmap));
    } else if (const auto recording = std::exchange(texture->recording, nullptr)) {
        uploadAll(*recording);
        const Box whole{0, 0, texture->width, texture->height};
        if (m_recordingRoomFor.lock() == texture) {
            room = std::move(m_recordingRoom);
            m_recordingRoomFor.reset();
        }
        auto pixels = room ? std::move(room)
                           : std::make_unique<GlTexture>(
                               m_features, texture->width, texture->height, leavesOpaque(*recording, whole));
        GlTarget target(*pixels);
        render(*recording, &target, std::span(&whole, 1), 0);
        m_residents[texture.get()] = {texture, std::move(pixels)};
    }
}

std::unique_ptr<GlTexture> GlBackend::textureOf(Bitmap& bitmap, bool mipmapped)
{
    if (!mipmapped) {
        if (auto spare = spareOf(bitmap.width, bitmap.height); spare && spare->takePixels(m_features, bitmap))
            return spare;
    }
    return std::make_unique<GlTexture>(m_features, std::move(bitmap), mipmapped);
}

std::unique_ptr<GlTexture> GlBackend::spareOf(int width, int height)
{
    for (auto* spares : {&m_spares, &m_gone, &m_madeAhead}) {
        const auto spare = std::ranges::find_if(*spares, [&](const auto& texture) {
            return texture->width() == width && texture->height() == height && texture->canTakePixels();
        });
        if (spare != spares->end()) {
            auto taken = std::move(*spare);
            spares->erase(spare);
            return taken;
        }
    }
    return nullptr;
}

GlTexture& GlBackend::residentOf(const Texture* texture)
{
    return texture ? *m_residents.at(texture).texture : m_white;
}

void GlBackend::render(const DrawList& list, GlTarget* target, std::span<const Box> boxes, float clearAlpha)
{
    bindTarget(list, target);
    for (const Box& box : boxes)
        renderBox(list, box, clearAlpha);
}

void GlBackend::renderWhileDecoding(
    const DrawList& list, GlTarget* target, std::span<const Box> boxes, float clearAlpha, Awaited awaited)
{
    const auto drawsAwaited = [&awaited](const DrawItem& item) {
        const auto isAwaited = [&item](const auto& each) {
            const Texture* texture = each.first.get();
            return item.texture.get() == texture
                || (item.call
                    && std::ranges::any_of(item.call->arguments,
                        [&](const ProgramArgument& argument) { return argument.texture.get() == texture; }));
        };
        return std::ranges::any_of(awaited, isAwaited);
    };
    bindTarget(list, target);
    size_t from = 0;
    bool cleared = false;
    bool prepared = false;
    for (;;) {
        const auto until = std::ranges::find_if(list.items, drawsAwaited);
        const auto to = static_cast<size_t>(until - list.items.begin());
        if (to > from || awaited.empty()) {
            for (const Box& box : boxes)
                renderBox(list, box, clearAlpha, from, to, !cleared);
            cleared = true;
            // What lies under the picture is given to the rasteriser at once, which draws it while the
            // picture is decoded (the room's background, while its table is), rather than after it.
            if (!awaited.empty() && to > from)
                glFlush();
            from = to;
        }
        if (awaited.empty())
            return;
        // The driver makes what it needs for the states of the items still to come while the picture is
        // decoded, rather than as they are drawn.
        if (!prepared
            && std::ranges::none_of(awaited, [](const auto& each) { return each.first->ready(); })) {
            // A scissor that takes no pixel.
            glScissor(0, 0, 0, 0);
            for (const DrawItem& item : std::span(list.items).subspan(from)) {
                if (!drawsAwaited(item))
                    drawUnclipped({&item, list.verticesOf(item), isOpaque(item), item.bounds});
            }
            prepared = true;
        }
        uploadNext(awaited);
    }
}

void GlBackend::bindTarget(const DrawList& list, GlTarget* target)
{
    if (target) {
        target->bind(std::ranges::any_of(list.items, isMask));
        m_projection =
            projection(static_cast<float>(target->width()), 0, static_cast<float>(target->height()));
        m_rowsUpFrom = 0;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, m_width, m_height);
        m_projection = projection(static_cast<float>(m_width), static_cast<float>(m_height), 0);
        m_rowsUpFrom = m_height;
    }
    glEnable(GL_SCISSOR_TEST);
}

bool GlBackend::isOpaque(const DrawItem& item)
{
    return !item.solid.empty() && residentOf(item.state.texture).isOpaque();
}

std::vector<DrawItem>::const_iterator GlBackend::firstShownIn(const DrawList& list, Box box, size_t count)
{
    // Nothing under the topmost picture that hides the whole box needs drawing.
    const auto hidesBox = [&](const DrawItem& item) { return item.solid.covers(box) && isOpaque(item); };
    const auto end = std::make_reverse_iterator(list.items.begin() + static_cast<std::ptrdiff_t>(count));
    const auto cover = std::find_if(end, list.items.rend(), hidesBox);
    return cover != list.items.rend() ? std::prev(cover.base()) : list.items.begin();
}

bool GlBackend::leavesOpaque(const DrawList& list, Box box)
{
    const auto first = firstShownIn(list, box);
    if (first == list.items.end() || !first->solid.covers(box) || !isOpaque(*first))
        return false;
    return std::none_of(std::next(first), list.items.end(), [&](const DrawItem& item) {
        return item.bounds.overlaps(box) && mayLowerAlpha(item.state, isOpaque(item), item.call != nullptr);
    });
}

void GlBackend::renderBox(const DrawList& list, Box box, float clearAlpha, size_t from, size_t to, bool clear)
{
    const auto end = list.items.begin() + static_cast<std::ptrdiff_t>(to);
    const auto first = firstShownIn(list, box, to);
    if (clear) {
        const bool covered = first != end && first->solid.covers(box) && isOpaque(*first);
        clip(box);
        setMasking({});
        glClearColor(0, 0, 0, clearAlpha);
        glClear(covered ? GL_STENCIL_BUFFER_BIT : GL_STENCIL_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    }

    Batch batch;
    const auto start = std::max(first, list.items.begin() + static_cast<std::ptrdiff_t>(from));
    for (const DrawItem& item : std::span(start, end)) {
        if (!item.bounds.overlaps(box))
            continue;
        const Batch next{&item, list.verticesOf(item), isOpaque(item), item.bounds};
        const bool continues = batch.item && !batch.item->call && !item.call
            && batch.item->state == item.state && batch.opaque == next.opaque
            && batch.vertices.data() + batch.vertices.size() == next.vertices.data();
        if (continues) {
            batch.vertices = {batch.vertices.data(), batch.vertices.size() + next.vertices.size()};
            batch.bounds = batch.bounds.united(item.bounds);
        } else {
            drawBatch(batch, box);
            batch = next;
        }
    }
    drawBatch(batch, box);
}

void GlBackend::clip(Box box) const
{
    scissor(m_rowsUpFrom > 0 ? upwards(box, m_rowsUpFrom) : box);
}

void GlBackend::drawBatch(const Batch& batch, Box box)
{
    if (!batch.item)
        return;
    const DrawState& state = batch.item->state;
    const Box clipped = state.clip.intersected(box);
    // Triangles touch no pixel beyond their items' bounds, which may leave out where a picture shows nothing.
    clip(state.primitive == Primitive::Triangles ? clipped.intersected(batch.bounds) : clipped);
    // Only the window's buffer is shown, and must be shown opaque.
    if (m_rowsUpFrom > 0 && mayLowerAlpha(state, batch.opaque, batch.item->call != nullptr)) {
        if (const Box touched = clipped.intersected(batch.bounds); !touched.empty())
            m_alphaLowered.add(touched);
    }
    drawUnclipped(batch);
}

void GlBackend::drawUnclipped(const Batch& batch)
{
    const DrawState& state = batch.item->state;
    setMasking(state);
    setEnabled(GL_BLEND, !batch.opaque);
    glBlendFunc(static_cast<GLenum>(state.blend.source), static_cast<GLenum>(state.blend.destination));
    if (state.primitive == Primitive::Lines)
        glLineWidth(std::max(state.lineWidth, 1.0F));
    if (std::exchange(m_lastTexture, state.texture) != state.texture)
        ++m_textureSwitches;
    residentOf(state.texture).bind(0, state.sampling);
    pointAt(batch.vertices);

    if (batch.item->call) {
        drawCall(*batch.item->call, batch);
        return;
    }
    useStandardProgram(state.tint);
    drawVertices(state.primitive, batch.vertices);
}

void GlBackend::useStandardProgram(const std::optional<VertexColor>& tint)
{
    constexpr VertexColor kWhite{255, 255, 255, 255};
    if (!tint) {
        m_shaded.use(m_projection);
    } else if (tint == kWhite) {
        m_copying.use(m_projection);
    } else {
        m_tinted.use(m_projection);
        const auto [r, g, b, a] = *tint;
        glUniform4f(m_tinted.location(0), r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F);
    }
}

void GlBackend::drawCall(const ProgramCall& call, const Batch& batch)
{
    const auto [found, isNew] = m_programs.try_emplace(call.program, *call.program);
    if (isNew)
        glReleaseShaderCompiler();
    GlProgram& program = found->second;
    (program.isUsable() ? program : m_shaded).use(m_projection);

    unsigned lastUnit = 0;
    std::vector<GLuint> ownAttributes;
    for (size_t i = 0; program.isUsable() && i < call.arguments.size(); ++i) {
        const auto& [name, kind, size] = call.program->parameters[i];
        const ProgramArgument& argument = call.arguments[i];
        const int location = program.location(i);
        if (location < 0 || name == "u_mvp_matrix" || name == "a_position" || name == "a_tex_coord")
            continue;
        if (kind == PROGRAM_DATA_TYPE_UNIFORM) {
            GlProgram::setUniform(
                location, size, name == "u_color" ? std::span<const float>(call.color) : argument.numbers);
        } else if (kind == PROGRAM_DATA_TYPE_TEXTURE) {
            // A sampler with nothing bound to it reads the drawing's own picture.
            if (argument.texture)
                residentOf(argument.texture.get()).bind(++lastUnit, argument.sampling);
            glUniform1i(location, argument.texture ? static_cast<GLint>(lastUnit) : 0);
        } else if (kind == PROGRAM_DATA_TYPE_ATTRIB && !argument.numbers.empty()) {
            const GLuint attribute = ownAttributes.emplace_back(location);
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, 0, argument.numbers.data());
        }
    }
    drawVertices(batch.item->state.primitive, batch.vertices);
    for (const GLuint attribute : ownAttributes) {
        if (attribute > GlProgram::kColor)
            glDisableVertexAttribArray(attribute);
    }
}

void GlBackend::present(const DrawList& list, std::span<const Box> changed, bool whole)
{
    m_window.makeCurrent();
    const Box frame{0, 0, m_width, m_height};
    if (whole && drawsInWindow() && canDrawInWindow(list))
        draw(list, std::span(&frame, 1));
    else
        prepare(list);
    if (m_kept) {
        presentKeptFrame(changed, whole);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m_width, m_height);
    std::vector<Box> inWindow;
    for (const Box& box : m_drawnInWindow->boxes())
        inWindow.push_back(upwards(box, m_height));
    if (!m_alphaLowered.boxes().empty()) {
        std::vector<Box> lowered;
        for (const Box& box : m_alphaLowered.boxes())
            lowered.push_back(upwards(box, m_height));
        makeOpaque(lowered);
        m_alphaLowered.clear();
    }
    m_drawnInWindow.reset();
    remember(changed, frame);
    m_window.swap(inWindow);
}

void GlBackend::makeOpaque(std::span<const Box> inWindow)
{
    // The frame blends against its alpha, which a compositor would take for the window's. The alpha is
    // drawn rather than cleared: a clear of some channels only takes a program of the driver's own, which
    // the software rasteriser makes on the first frame, while this one is made already.
    setMasking({});
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glDisable(GL_BLEND);
    m_white.bind(0, Sampling::Nearest);
    m_copying.use(projection(1, 1, 0));
    pointAt(kCorners);
    setEnabled(GL_SCISSOR_TEST, !inWindow.empty());
    for (const Box& box : inWindow) {
        scissor(box);
        drawVertices(Primitive::TriangleStrip, kCorners);
    }
    if (inWindow.empty())
        drawVertices(Primitive::TriangleStrip, kCorners);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlBackend::remember(std::span<const Box> changed, Box viewport)
{
    // A back buffer that is kept is good for the frames that it is old, and this many are remembered.
    constexpr size_t kFramesRemembered = 3;
    m_shownViewport = viewport;
    m_shownChanges.emplace_front(changed.begin(), changed.end());
    if (m_shownChanges.size() > kFramesRemembered)
        m_shownChanges.pop_back();
}

void GlBackend::presentKeptFrame(std::span<const Box> changed, bool whole)
{
    const Box viewport = innerBox(m_window.viewport());
    const bool sameSize = viewport.width() == m_width && viewport.height() == m_height;
    const Box frame{0, 0, m_width, m_height};
    const int age = whole || !sameSize || viewport != m_shownViewport ? 0 : m_window.backBufferAge();

    // The boxes of the frame that the back buffer lacks.
    Damage lacking;
    const bool known = age > 0 && static_cast<size_t>(age) <= m_shownChanges.size() + 1;
    for (const Box& box : known ? changed : std::span(&frame, 1))
        lacking.add(box);
    for (int older = 0; known && older < age - 1; ++older) {
        for (const Box& box : m_shownChanges[older])
            lacking.add(box);
    }
    remember(changed, viewport);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport.left, viewport.top, viewport.width(), viewport.height());
    glDisable(GL_BLEND);
    setMasking({});
    if (!known && (viewport.left > 0 || viewport.top > 0)) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    m_kept->texture.bind(0, sameSize ? Sampling::Nearest : Sampling::Linear);
    m_copying.use(projection(1, 1, 0));
    pointAt(kCorners);
    // The frame's rows run down the window, and those of the window up.
    std::vector<Box> inWindow;
    for (const Box& box : lacking.boxes()) {
        const Box flipped = known ? Box{viewport.left + box.left, viewport.top + frame.bottom - box.bottom,
                                viewport.left + box.right, viewport.top + frame.bottom - box.top}
                                  : Box{};
        if (known)
            inWindow.push_back(flipped);
        setEnabled(GL_SCISSOR_TEST, known);
        scissor(flipped);
        drawVertices(Primitive::TriangleStrip, kCorners);
    }
    if (m_windowHasAlpha)
        makeOpaque(inWindow);
    m_window.swap(inWindow);
}

Bitmap GlBackend::readPixels(const DrawList& list)
{
    m_window.makeCurrent();
    prepare(list);
    if (m_kept)
        m_kept->target.bind(false);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m_width, m_height);
    // Whatever is drawn again is cleared first, so the frame has no more use for its alpha.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    Bitmap bitmap(m_width, m_height);
    const GLenum format = m_features.bgra ? GL_BGRA_EXT : GL_RGBA;
    glReadPixels(0, 0, bitmap.width, bitmap.height, format, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    if (!m_features.bgra)
        bitmap.swapRedAndBlue();
    if (!m_kept) {
        // The window's rows go up from its bottom.
        for (int top = 0, bottom = m_height - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(&bitmap.at(0, top), &bitmap.at(0, top) + m_width, &bitmap.at(0, bottom));
    }
    return bitmap;
}

bool GlBackend::handTexturesBack()
{
    m_window.makeCurrent();
    std::vector<std::pair<std::shared_ptr<Texture>, Bitmap>> read;
    for (const auto& [key, resident] : m_residents) {
        auto texture = resident.source.lock();
        if (!texture)
            continue;
        auto pixels = resident.texture->pixels();
        if (!pixels)
            return false;
        read.emplace_back(std::move(texture), std::move(*pixels));
    }
    for (auto& [texture, pixels] : read)
        texture->paint = [pixels = std::make_shared<Bitmap>(std::move(pixels))] {
            return std::move(*pixels);
        };
    m_residents.clear();
    m_spares.clear();
    m_gone.clear();
    m_madeAhead.clear();
    m_lastTexture = nullptr;
    return true;
}

bool GlBackend::hasOpaque(const Texture& texture) const
{
    const auto resident = m_residents.find(&texture);
    // One that went may have left its place to a texture that has not come up yet.
    return resident != m_residents.end() && resident->second.source.lock().get() == &texture
        && resident->second.texture->isOpaque();
}

int64_t GlBackend::textureBytes() const
{
    int64_t bytes = 0;
    for (const auto& [key, resident] : m_residents) {
        if (const auto texture = resident.source.lock())
            bytes += texture->bytes();
    }
    for (const auto* spares : {&m_spares, &m_madeAhead}) {
        for (const auto& spare : *spares)
            bytes += int64_t{spare->width()} * spare->height() * static_cast<int64_t>(sizeof(Pixel));
    }
    return bytes;
}

} // namespace gamehall::platform
