#include "platform/render/GlTexture.h"

#include "platform/render/Bitmap.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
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

} // namespace

GlFeatures GlFeatures::query()
{
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const std::string_view extensions = text ? text : "";
    const auto has = [&](std::string_view name) { return extensions.find(name) != std::string_view::npos; };
    GlFeatures features{.bgra = has("GL_EXT_texture_format_BGRA8888") && has("GL_EXT_read_format_bgra"),
        .mipmapsOfAnySize = has("GL_OES_texture_npot")};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &features.longestTextureSide);
    // Not every driver that reads such textures can draw into them.
    features.bgra = features.bgra && GlTarget(GlTexture(features, 1, 1)).isComplete();
    return features;
}

GlTexture::GlTexture(const GlFeatures& features, Bitmap bitmap)
    : m_opaque(bitmap.isOpaque())
{
    while (std::max(bitmap.width, bitmap.height) > features.longestTextureSide)
        bitmap = halved(bitmap);
    m_width = bitmap.width;
    m_height = bitmap.height;
    if (!features.bgra)
        bitmap.swapRedAndBlue();
    allocate(features, bitmap.pixels.data());
}

GlTexture::GlTexture(const GlFeatures& features, int width, int height)
    : m_width(width)
    , m_height(height)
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
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    setFilters(m_sampling);
    const GLenum format = features.bgra ? GL_BGRA_EXT : GL_RGBA;
    glTexImage2D(
        GL_TEXTURE_2D, 0, static_cast<GLint>(format), m_width, m_height, 0, format, GL_UNSIGNED_BYTE, pixels);
}

void GlTexture::bind(unsigned unit, Sampling sampling)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_name);
    if (sampling == Sampling::Mipmap && m_canMipmap && !m_hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        m_canMipmap = m_hasMipmaps = glGetError() == GL_NO_ERROR;
    }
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
