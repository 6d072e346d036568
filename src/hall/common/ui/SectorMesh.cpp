#include "hall/common/ui/SectorMesh.h"

#include "VeskEngine/core/System.h"
#include "hall/common/util/Angles.h"

#include <algorithm>

namespace gamehall {
namespace {

constexpr Point kCentre{0.5, 0.5};
constexpr Point kBorderPoints[] = {{0.5, 1}, {1, 1}, {1, 0.5}, {1, 0}, {0.5, 0}, {0, 0}, {0, 0.5}, {0, 1}};
constexpr double kOctant = 45;
/// The renderer does not smooth the edges of triangles, so the moving edge fades out over a narrow strip.
constexpr double kFeatherPixels = 1.5;

} // namespace

std::vector<Point> SectorMesh::fanOf(double angle)
{
    angle = std::clamp(angle, 0.0, kFullTurn);
    const size_t reached = std::min(1 + static_cast<size_t>(angle / kOctant), std::size(kBorderPoints));
    std::vector<Point> fan{kCentre};
    fan.insert(fan.end(), kBorderPoints, kBorderPoints + reached);
    const Point ray{sinDegrees(angle), cosDegrees(angle)};
    fan.push_back(kCentre + ray * (0.5 / std::max(std::abs(ray.x), std::abs(ray.y))));
    return fan;
}

SectorMesh::SectorMesh(const std::string& file)
    : m_image(file, kRGBA8888, kFilterLinear)
{
    setMesh({.renderType = kRenderTriangles,
        .userDataType = kRenderDataTexture | kRenderDataColors,
        .vertices = &m_vertices,
        .indices = &m_indices,
        .texture = &m_image,
        .texCoords = &m_coordinates,
        .colors = &m_colors});
}

void SectorMesh::show(double angle, double side)
{
    const double pixels = side * System::getLayoutScale();
    std::vector<Point> points = fanOf(angle);
    const size_t fanSize = points.size();
    std::vector<uint16_t> indices;
    const auto addTriangle = [&](auto... corners) {
        (indices.push_back(static_cast<uint16_t>(corners)), ...);
    };
    for (size_t corner = 2; corner < fanSize; ++corner)
        addTriangle(0, corner - 1, corner);

    if (angle > 0 && angle < kFullTurn && pixels > 0) {
        const Point onwards = Point{cosDegrees(angle), -sinDegrees(angle)} * (kFeatherPixels / pixels);
        points.insert(points.end(), {points.back() + onwards, kCentre + onwards});
        addTriangle(0, fanSize - 1, fanSize);
        addTriangle(0, fanSize, fanSize + 1);
    }

    std::vector<double> vertices;
    std::vector<double> coordinates;
    std::vector<double> colors;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto [u, v] = points[i];
        vertices.insert(vertices.end(), {u * pixels, (1 - v) * pixels});
        coordinates.insert(coordinates.end(), {u, 1 - v});
        colors.insert(colors.end(), {1, 1, 1, i < fanSize ? 1.0 : 0.0});
    }
    m_indices.setData(indices);
    m_vertices.setData(std::move(vertices));
    m_coordinates.setData(std::move(coordinates));
    m_colors.setData(std::move(colors));
}

} // namespace gamehall
