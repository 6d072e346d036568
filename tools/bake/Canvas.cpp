#include "bake/Canvas.h"

#include <SDL_image.h>
#include <librsvg/rsvg.h>

namespace gamehall::art {
namespace {

constexpr int kJpegQuality = 94;
constexpr int kBitsPerPixel = 32;

template <typename T, typename Release>
std::unique_ptr<T, Release> owned(T* object, Release release)
{
    return {object, release};
}

} // namespace

Canvas::Canvas(int width, int height, int scale)
    : m_scale(scale)
    , m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale),
          cairo_surface_destroy)
{
}

void Canvas::draw(const Picture& picture, int x, int y)
{
    // A surface of the picture's own size clips it, and keeps the layers of its filters small.
    const Canvas own(picture.width, picture.height, m_scale);
    const auto context = owned(cairo_create(own.m_surface.get()), cairo_destroy);
    cairo_scale(context.get(), m_scale, m_scale);

    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(picture.svg.data());
    const auto handle = owned(rsvg_handle_new_from_data(bytes, picture.svg.size(), &error), g_object_unref);
    const RsvgRectangle viewport{
        0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
        throw std::runtime_error(owned(error, g_error_free)->message);

    const auto target = owned(cairo_create(m_surface.get()), cairo_destroy);
    cairo_set_source_surface(target.get(), own.m_surface.get(), x * m_scale, y * m_scale);
    cairo_paint(target.get());
}

void Canvas::save(const Path& file) const
{
    cairo_surface_flush(m_surface.get());
    const bool saved = file.extension() == ".jpg"
        ? saveJpeg(file)
        : cairo_surface_write_to_png(m_surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
    if (!saved)
        throw std::runtime_error("cannot write " + file.string());
}

bool Canvas::saveJpeg(const Path& file) const
{
    cairo_surface_t* surface = m_surface.get();
    const auto pixels =
        owned(SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(surface),
                  cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                  kBitsPerPixel, cairo_image_surface_get_stride(surface), SDL_PIXELFORMAT_XRGB8888),
            SDL_FreeSurface);
    return pixels && IMG_SaveJPG(pixels.get(), file.c_str(), kJpegQuality) == 0;
}

} // namespace gamehall::art
