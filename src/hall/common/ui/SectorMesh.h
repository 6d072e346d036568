#pragma once

#include "VeskEngine/core/DrawingCustom.h"
#include "VeskEngine/core/ResImage.h"

#include <vector>

namespace gamehall {

/// Shows the part of a square picture that is swept clockwise from twelve o'clock up to an angle.
class SectorMesh : public DrawingCustom {
public:
    /// The sector as a fan in the unit square, y upwards: the centre, the border points at the multiples of
    /// 45 degrees that it has reached, and the point where its last ray leaves the square.
    static std::vector<Point> fanOf(double angle);

    explicit SectorMesh(const std::string& file);

    /// The square reaches `side` layout units from the node's top left corner.
    void show(double angle, double side);

private:
    ResImage m_image;
    ResDoubleArray m_vertices;
    ResUShortArray m_indices;
    ResDoubleArray m_coordinates;
    ResDoubleArray m_colors;
};

} // namespace gamehall
