#include "games/texas/room/animation/TeaxsCircleAnim.h"

#include "hall/common/ui/SectorMesh.h"
#include "hall/common/util/Angles.h"

namespace gamehall {
namespace {

constexpr Size kNodeSize{400, 400};
constexpr double kRingSide = 128;
constexpr double kFirstRate = 0.99;

constexpr Color kGreen{0, 249, 0};
constexpr int kFull = 255;
constexpr double kOrangeFrom = 135;
constexpr double kOrangeTo = 180;
constexpr int kOrangeGreenDrop = 79;
constexpr double kRedFrom = 260;
constexpr int kOrangeGreen = 172;
constexpr int kRedGreen = 52;

Color colorAt(double angle, Color color)
{
    if (angle > kOrangeFrom && angle < kOrangeTo) {
        const double way = (angle - kOrangeFrom) / (kOrangeTo - kOrangeFrom);
        if (color.r < kFull)
            color.r = static_cast<int>(way * kFull);
        else
            color.g = kGreen.g - static_cast<int>(way * kOrangeGreenDrop);
    } else if (angle > kRedFrom) {
        const double way = (angle - kRedFrom) / (kFullTurn - kRedFrom);
        color.r = kFull;
        color.g = kOrangeGreen - static_cast<int>(way * (kOrangeGreen - kRedGreen));
    }
    return color;
}

} // namespace

TeaxsCircleAnim::TeaxsCircleAnim(DrawingBase* target, CircleParam param)
    : TeaxsAnimStep(std::move(param))
    , m_target(target)
{
}

void TeaxsCircleAnim::play()
{
    m_color = kGreen;
    m_ring = draw(m_target->add<SectorMesh>("games/texas/room/anim/waitingAnim/progress_img.png"));
    m_ring->setSize(kNodeSize);
    m_ring->setAlign(kAlignCenter);
    setProgressPecent(kFirstRate);
}

void TeaxsCircleAnim::setProgressPecent(double rate)
{
    if (!m_ring || rate <= 0 || rate > 1)
        return;
    const double angle = rate * kFullTurn;
    m_color = colorAt(angle, m_color);
    m_ring->setColor(m_color);
    m_ring->show(angle, kRingSide);
}

} // namespace gamehall
