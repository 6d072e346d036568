#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlTexture.h"

#include <deque>
#include <map>
#include <unordered_map>

namespace gamehall::platform {

class Window;

/// Draws lists with OpenGL ES 2 into a frame that it keeps, so that only what changed is drawn again.
class GlBackend {
public:
    /// Throws GraphicsError when the context cannot hold a frame of that size.
    GlBackend(Window& window, int width, int height);
    ~GlBackend();

    void draw(const DrawList& list, std::span<const Box> boxes);
    /// Shows the frame. `changed` holds the boxes of it that were drawn again since it was last shown; when
    /// `whole`, all of the window is shown again.
    void present(std::span<const Box> changed, bool whole);
    Bitmap readPixels();

    int64_t textureBytes() const;
    int textureSwitches() const { return m_textureSwitches; }

private:
    struct Resident {
        std::weak_ptr<Texture> source;
        std::unique_ptr<GlTexture> texture;
    };
    struct Batch {
        const DrawItem* item = nullptr;
        std::span<const Vertex> vertices;
        bool opaque = false;
    };

    void upload(const DrawList& list);
    void upload(const std::shared_ptr<Texture>& texture, bool mipmapped);
    GlTexture& residentOf(const Texture* texture);

    void render(const DrawList& list, GlTarget& target, std::span<const Box> boxes, float clearAlpha);
    void renderBox(const DrawList& list, Box box, float clearAlpha);
    bool isOpaque(const DrawItem& item);
    void drawBatch(const Batch& batch, Box box);
    void useStandardProgram(const std::optional<VertexColor>& tint);
    void drawCall(const ProgramCall& call, const Batch& batch);

    Window& m_window;
    GlFeatures m_features;
    GlTexture m_frame;
    GlTarget m_frameTarget;
    GlTexture m_white;
    GlProgram m_copying;
    GlProgram m_tinted;
    GlProgram m_shaded;
    std::map<std::shared_ptr<const ProgramDefinition>, GlProgram> m_programs;
    std::unordered_map<const Texture*, Resident> m_residents;

    std::array<float, 16> m_projection{};
    const Texture* m_lastTexture = nullptr;
    int m_textureSwitches = 0;
    /// What each of the last frames shown changed, the latest first, and where the picture lay in the window.
    std::deque<std::vector<Box>> m_shownChanges;
    Box m_shownViewport;
};

} // namespace gamehall::platform
