// Textures and render targets on the GPU. Row 0 is the top of the picture in both.
#pragma once

#include "platform/render/DrawList.h"

#include <cstdint>
#include <optional>

namespace gamehall::platform {

struct Bitmap;

/// What the context offers beyond OpenGL ES 2.0.
struct GlFeatures {
    static GlFeatures query();

    /// The order of a Bitmap's bytes, and the only one that Mesa's software rasteriser draws quickly.
    bool bgra = false;
    bool mipmapsOfAnySize = false;
    /// Mesa's software rasterisers, which draw on the CPU.
    bool software = false;
    /// The least that any driver offers.
    int longestTextureSide = 64;
};

class GlTexture {
public:
    /// A bitmap that is too large for the driver is halved until it fits. The smaller levels that mipmap
    /// sampling reads are made at once when `mipmapped`, or else on the first bind that asks for them. The
    /// bitmap's bytes may be reordered; but for those of a mipmapped one, which go, it is the caller's to
    /// free once this is made.
    GlTexture(const GlFeatures& features, Bitmap&& bitmap, bool mipmapped = false);
    /// With undefined pixels, to be drawn into: `opaque` when whatever is drawn into it leaves every pixel
    /// opaque.
    GlTexture(const GlFeatures& features, int width, int height, bool opaque = false);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    /// Takes the pixels of a bitmap of its own size in place of its own, unless it has smaller levels: false,
    /// with the bitmap as it was, when it cannot. The bitmap's bytes may be reordered.
    bool takePixels(const GlFeatures& features, Bitmap& bitmap);
    /// Whether it can take the pixels of a bitmap of its own size.
    bool canTakePixels() const { return !m_hasMipmaps && m_sampling != Sampling::Mipmap; }

    /// Makes the smaller levels that `sampling` reads where they are missing, which is best done before
    /// anything is drawn: their pixels are read back, which waits for all that is being drawn.
    void prepare(Sampling sampling);
    void bind(unsigned unit, Sampling sampling);
    /// Its pixels as they are on the GPU, in the order of a Bitmap; none when the driver cannot read them.
    std::optional<Bitmap> pixels() const;

    unsigned name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isOpaque() const { return m_opaque; }

private:
    void allocate(const GlFeatures& features, const void* pixels);
    void makeMipmaps(Bitmap level);
    std::optional<Bitmap> readBack() const;

    unsigned m_name = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_opaque = false;
    /// The order of the bytes in GL, GL_BGRA_EXT or GL_RGBA.
    unsigned m_format = 0;
    bool m_canMipmap = false;
    bool m_hasMipmaps = false;
    Sampling m_sampling = Sampling::Nearest;
};

/// Lets a texture be drawn into.
class GlTarget {
public:
    explicit GlTarget(const GlTexture& texture);
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;
    ~GlTarget();

    /// A stencil buffer slows software rasterisers down, so it is there only while masks need it.
    void bind(bool withStencil);
    bool isComplete();

    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    unsigned m_framebuffer = 0;
    unsigned m_stencil = 0;
    int m_width = 0;
    int m_height = 0;
};

} // namespace gamehall::platform
