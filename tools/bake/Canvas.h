#pragma once

#include "bake/Files.h"
#include "bake/Picture.h"

#include <memory>
#include <string>
#include <vector>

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

    /// Writes a JPEG when the name ends in ".jpg", with a restart marker after every row of blocks (see
    /// `restartEachRow`), else a PNG, whose rows are compressed in strips when it is large (a chunk `stRp`;
    /// see `compressInStrips`).
    void save(const Path& file, Border border = Border::Kept) const;

    /// In 1x pixels.
    struct Rectangle {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        auto operator<=>(const Rectangle&) const = default;
    };
    /// A sheet's atlas whose PNG holds only the part of each frame that is not clear, each with a clear edge
    /// around it and apart from the others. A chunk `frAm` says where: the whole width and height, then for
    /// each frame its rectangle, the rectangle of the whole that the file holds for it, and that part's left
    /// and top in the file, as big-endian 32-bit numbers (x, y, width and height for a rectangle).
    void savePacked(const Path& file, const std::vector<Rectangle>& frames) const;

private:
    bool saveJpeg(const Path& file) const;
    void saveCropped(const Path& file) const;

    int m_scale;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_surface;
};

/// The JPEG `from`, at `to` with its coefficients as they are and a restart marker after every row of blocks,
/// so that the game decodes groups of rows on several threads at once: each decoded pixel stays as it was.
/// Nothing is kept of what the encoder wrote but the coefficients and their tables.
bool restartEachRow(const std::string& from, const Path& to);

} // namespace gamehall::art
