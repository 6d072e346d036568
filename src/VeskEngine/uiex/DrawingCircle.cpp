#include "VeskEngine/uiex/DrawingCircle.h"

#include <cmath>
#include <numbers>

namespace gamehall {
namespace {

constexpr uint16_t kPointCount = 360;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kLineWidth = 10;
constexpr Color kGreen{0, 255, 0};

} // namespace

DrawingCircle::DrawingCircle(double x, double y, double radius)
{
    CustomNode::Options mesh{.renderType = kRenderLineLoop};
    for (uint16_t point = 0; point < kPointCount; ++point) {
        const double angle = (2 * point + 1) * kRadiansPerDegree;
        mesh.vertices.insert(
            mesh.vertices.end(), {x + radius * std::cos(angle), y + radius * std::sin(angle)});
        mesh.indices.push_back(point);
    }
    m_drawing = create<CustomNode>(mesh);
    m_drawing->setColor(kGreen);
    m_drawing->setLineWidth(kLineWidth);
}

} // namespace gamehall
