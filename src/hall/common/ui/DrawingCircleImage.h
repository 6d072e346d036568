#pragma once

#include "VeskEngine/core/Timer.h"
#include "VeskEngine/ui/Node.h"
#include "hall/common/ui/SectorMesh.h"

namespace gamehall {

/// A pie-shaped progress picture, 80 across, which is whole at first.
class DrawingCircleImage : public Node {
public:
    static constexpr double kSide = 80;

    /// The fan that test2() and test3() draw, in layout units from the top left corner.
    static std::vector<Point> test(double angle, double radius = kSide);

    explicit DrawingCircleImage(
        const std::string& file = "hall/common/animation/circleAnim/progress_img.png");

    /// With a `time` above 0, sweeps up to the angle again and again, gathering speed; otherwise shows the
    /// sector at once. `radius` is the side of the square.
    void test2(double angle, double radius = kSide, double time = 0) { sweep(angle, radius, time, true); }
    /// As test2(), but sweeps once and at an even pace.
    void test3(double angle, double radius = kSide, double time = 0) { sweep(angle, radius, time, false); }
    void release();

private:
    void sweep(double angle, double radius, double time, bool repeats);
    void onTick(double endAngle, double radius, bool repeats);

    Ref<SectorMesh> m_mesh;
    Timer m_sweep;
    double m_angle = 0;
    double m_step = 1;
    double m_increment = 0;
};

} // namespace gamehall
