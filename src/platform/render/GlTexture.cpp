#include "platform/render/GlTexture.h"

#include "platform/render/Bitmap.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace gamehall::platform {
namespace {

void setFilters(Sampling sampling)
{
    const GLint enlarging = sampling == Sampling::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
        sampling == Sampling::Mipmap ? GL_LINEAR_MIPMAP_NEAREST : enlarging);
}

Bitmap halved(const Bitmap& bitmap)
{
    Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int below = std::min(2 * y + 1, bitmap.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int beside = std::min(2 * x + 1, bitmap.width - 1);
            for (const auto channel : {&Pixel::b, &Pixel::g, &Pixel::r, &Pixel::a}) {
                const int sum = bitmap.at(2 * x, 2 * y).*channel + bitmap.at(beside, 2 * y).*channel
                    + bitmap.at(2 * x, below).*channel + bitmap.at(beside, below).*channel;
                half.at(x, y).*channel = static_cast<uint8_t>(sum / 4);
            }
        }
    }
    return half;
}

/// The next level of a mipmap chain, made as Mesa's software rasteriser makes it on the GPU, so that the
/// pictures look the same: each pixel is the linear sample at its centre, with weights rounded to 256ths
/// and each blend rounded. Making the levels here spares the driver compiling its own programs for it in the
/// first frames.
Bitmap nextLevel(const Bitmap& level)
{
    struct Tap {
        int first;
        int second;
        int weight;
    };
    const auto taps = [](int from, int to) {
        std::vector<Tap> result;
        for (int i = 0; i < to; ++i) {
            const float at =
                (static_cast<float>(i) + 0.5F) * static_cast<float>(from) / static_cast<float>(to) - 0.5F;
            const float below = std::floor(at);
            const int first = static_cast<int>(below);
            result.push_back({std::clamp(first, 0, from - 1), std::clamp(first + 1, 0, from - 1),
                static_cast<int>(std::lround((at - below) * 256))});
        }
        return result;
    };
    // A blend, from + ((to - from) * weight + 128) / 256 rounded down, is the same as
    // (from * (256 - weight) + to * weight + 128) / 256, which is made two channels at a time, in the halves
    // of a 32-bit number, neither of which overflows.
    constexpr uint32_t kHalves = 0x00FF00FF;
    constexpr uint32_t kRounding = 0x00800080;
    // Halfway, as at every pixel of a side of even length, it is the mean of each channel rounded up.
    constexpr int kHalfway = 128;
    constexpr uint32_t kAboveLowest = 0xFEFEFEFE;
    const auto blend = [](uint32_t from, uint32_t to, int weight) {
        if (weight == kHalfway)
            return (from | to) - (((from ^ to) & kAboveLowest) >> 1);
        const auto take = static_cast<uint32_t>(weight);
        const uint32_t keep = 256 - take;
        const uint32_t even = (((from & kHalves) * keep + (to & kHalves) * take + kRounding) >> 8) & kHalves;
        const uint32_t odd =
            ((((from >> 8) & kHalves) * keep + ((to >> 8) & kHalves) * take + kRounding) >> 8) & kHalves;
        return even | (odd << 8);
    };
    const auto pixelAt = [](const Pixel* row, int column) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, row + column, sizeof(pixel));
        return pixel;
    };

    Bitmap next(std::max(level.width / 2, 1), std::max(level.height / 2, 1));
    const std::vector<Tap> across = taps(level.width, next.width);
    const std::vector<Tap> down = taps(level.height, next.height);
    Pixel* into = next.pixels.data();
    for (const Tap& row : down) {
        const Pixel* upper = &level.at(0, row.first);
        const Pixel* lower = &level.at(0, row.second);
        for (const Tap& column : across) {
            const uint32_t top =
                blend(pixelAt(upper, column.first), pixelAt(upper, column.second), column.weight);
            const uint32_t bottom =
                blend(pixelAt(lower, column.first), pixelAt(lower, column.second), column.weight);
            const uint32_t pixel = blend(top, bottom, row.weight);
            std::memcpy(into++, &pixel, sizeof(pixel));
        }
    }
    return next;
}

} // namespace

GlFeatures GlFeatures::query()
{
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const std::string_view extensions = text ? text : "";
    const auto has = [&](std::string_view name) { return extensions.find(name) != std::string_view::npos; };
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view rendererName = renderer ? renderer : "";
    GlFeatures features{.bgra = has("GL_EXT_texture_format_BGRA8888") && has("GL_EXT_read_format_bgra"),
        .mipmapsOfAnySize = has("GL_OES_texture_npot"),
        .software = rendererName.starts_with("llvmpipe") || rendererName.starts_with("softpipe")};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &features.longestTextureSide);
    // Not every driver that reads such textures can draw into them.
    features.bgra = features.bgra && GlTarget(GlTexture(features, 1, 1)).isComplete();
    return features;
}

GlTexture::GlTexture(const GlFeatures& features, Bitmap&& bitmap, bool mipmapped)
    : m_opaque(bitmap.isOpaque())
{
    while (std::max(bitmap.width, bitmap.height) > features.longestTextureSide)
        bitmap = halved(bitmap);
    m_width = bitmap.width;
    m_height = bitmap.height;
    if (!features.bgra)
        bitmap.swapRedAndBlue();
    // With a mipmap filter from the start the driver keeps room for every level beside the first, rather than
    // moving it once the others come.
    if (mipmapped && features.mipmapsOfAnySize)
        m_sampling = Sampling::Mipmap;
    allocate(features, bitmap.pixels.data());
    if (m_sampling == Sampling::Mipmap)
        makeMipmaps(std::move(bitmap));
}

GlTexture::GlTexture(const GlFeatures& features, int width, int height, bool opaque)
    : m_width(width)
    , m_height(height)
    , m_opaque(opaque)
{
    allocate(features, nullptr);
}

GlTexture::~GlTexture()
{
    glDeleteTextures(1, &m_name);
}

void GlTexture::allocate(const GlFeatures& features, const void* pixels)
{
    m_canMipmap = features.mipmapsOfAnySize;
    m_format = features.bgra ? GL_BGRA_EXT : GL_RGBA;
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    setFilters(m_sampling);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(m_format), m_width, m_height, 0, m_format,
        GL_UNSIGNED_BYTE, pixels);
}

bool GlTexture::takePixels(const GlFeatures& features, Bitmap& bitmap)
{
    if (bitmap.width != m_width || bitmap.height != m_height || !canTakePixels())
        return false;
    m_opaque = bitmap.isOpaque();
    if (!features.bgra)
        bitmap.swapRedAndBlue();
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexSubImage2D(
        GL_TEXTURE_2D, 0, 0, 0, m_width, m_height, m_format, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return true;
}

void GlTexture::makeMipmaps(Bitmap level)
{
    if (level.pixels.empty())
        return;
    glBindTexture(GL_TEXTURE_2D, m_name);
    for (int step = 1; level.width > 1 || level.height > 1; ++step) {
        level = nextLevel(level);
        glTexImage2D(GL_TEXTURE_2D, step, static_cast<GLint>(m_format), level.width, level.height, 0,
            m_format, GL_UNSIGNED_BYTE, level.pixels.data());
    }
    m_hasMipmaps = glGetError() == GL_NO_ERROR;
    m_canMipmap = m_hasMipmaps;
}

std::optional<Bitmap> GlTexture::readBack() const
{
    // This may come in the middle of drawing into another target, which must stay bound.
    GLint drawing = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
    std::optional<Bitmap> pixels;
    if (GlTarget target(*this); target.isComplete()) {
        pixels.emplace(m_width, m_height);
        glReadPixels(0, 0, m_width, m_height, m_format, GL_UNSIGNED_BYTE, pixels->pixels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
    return pixels;
}

std::optional<Bitmap> GlTexture::pixels() const
{
    auto pixels = readBack();
    if (pixels && m_format != GL_BGRA_EXT)
        pixels->swapRedAndBlue();
    return pixels;
}

void GlTexture::prepare(Sampling sampling)
{
    if (sampling == Sampling::Mipmap && m_canMipmap && !m_hasMipmaps) {
        // Drawn small for the first time: the pixels went to the GPU without their smaller levels.
        auto pixels = readBack();
        if (pixels)
            makeMipmaps(std::move(*pixels));
        m_canMipmap = m_hasMipmaps;
    }
}

void GlTexture::bind(unsigned unit, Sampling sampling)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    prepare(sampling);
    glBindTexture(GL_TEXTURE_2D, m_name);
    if (sampling == Sampling::Mipmap && !m_hasMipmaps)
        sampling = Sampling::Linear;
    if (std::exchange(m_sampling, sampling) != sampling)
        setFilters(sampling);
}

GlTarget::GlTarget(const GlTexture& texture)
    : m_width(texture.width())
    , m_height(texture.height())
{
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
}

GlTarget::~GlTarget()
{
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_stencil);
}

void GlTarget::bind(bool withStencil)
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_width, m_height);
    if (withStencil == (m_stencil != 0))
        return;
    if (withStencil) {
        glGenRenderbuffers(1, &m_stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, m_width, m_height);
    } else {
        glDeleteRenderbuffers(1, &m_stencil);
        m_stencil = 0;
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
}

bool GlTarget::isComplete()
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

} // namespace gamehall::platform
