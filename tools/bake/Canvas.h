#pragma once

#include "bake/Files.h"
#include "bake/Picture.h"

#include <memory>

#include <cairo.h>

namespace gamehall::art {

/// Pixels that pictures are drawn on. Sizes and positions are in 1x pixels whatever the scale.
class Canvas {
public:
    Canvas(int width, int height, int scale);

    void draw(const Picture& picture, int x, int y);

    /// Writes a JPEG when the name ends in ".jpg", else a PNG.
    void save(const Path& file) const;

private:
    bool saveJpeg(const Path& file) const;

    int m_scale;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_surface;
};

} // namespace gamehall::art
