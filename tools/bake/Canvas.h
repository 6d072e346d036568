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

    /// What a PNG leaves out of a picture. A cropped one holds only the part that is not clear, with a clear
    /// edge around it, and says in a chunk `caNv` where that part lies on the whole: the whole width and
    /// height, then the left and top of the file's pixels, as four big-endian 32-bit numbers.
    enum class Border { Kept, Cropped };

    /// Writes a JPEG when the name ends in ".jpg", else a PNG.
    void save(const Path& file, Border border = Border::Kept) const;

private:
    bool saveJpeg(const Path& file) const;
    void saveCropped(const Path& file) const;

    int m_scale;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_surface;
};

} // namespace gamehall::art
