#include "hall/common/ui/DrawingCircleImage.h"

#include "hall/common/util/Angles.h"

namespace gamehall {
namespace {

constexpr double kFirstIncrement = 0.05;
constexpr double kLaterIncrement = 0.1;

} // namespace

std::vector<Point> DrawingCircleImage::test(double angle, double radius)
{
    std::vector<Point> fan = SectorMesh::fanOf(angle);
    for (Point& point : fan)
        point = Point{point.x, 1 - point.y} * radius;
    return fan;
}

DrawingCircleImage::DrawingCircleImage(const std::string& file)
{
    setSize(kSide, kSide);
    m_mesh = add<SectorMesh>(file);
    m_mesh->show(kFullTurn, kSide);
}

void DrawingCircleImage::release()
{
    m_sweep.stop();
    gamehall::destroy(m_mesh);
}

void DrawingCircleImage::sweep(double angle, double radius, double time, bool repeats)
{
    m_sweep.stop();
    if (!m_mesh)
        return;
    if (time <= 0) {
        m_mesh->show(angle, radius);
        return;
    }
    m_angle = 0;
    m_increment = repeats ? kFirstIncrement : 0;
    m_sweep.everyFrame(handler(this, [this, angle, radius, repeats] { onTick(angle, radius, repeats); }));
}

void DrawingCircleImage::onTick(double endAngle, double radius, bool repeats)
{
    if (m_angle <= endAngle) {
        m_angle += m_step;
        m_step += m_increment;
        m_mesh->show(m_angle, radius);
    } else if (repeats) {
        m_angle = 0;
        m_step = 1;
        m_increment = kLaterIncrement;
    } else {
        m_sweep.stop();
    }
}

} // namespace gamehall
