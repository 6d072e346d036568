#include "hall/common/animation/MoveEffectAnim.h"

#include "Rivulon/actions/Bezier.h"
#include "VeskEngine/ui/Image.h"

#include <cmath>
#include <numeric>

namespace gamehall {
namespace {

constexpr double kBorder = 5;
constexpr double kCurveBelowY = 350;
constexpr double kControlY = 720;
constexpr double kControlLeft = -50;
constexpr double kControlRight = 200;
constexpr int kCurveSteps = 50;
constexpr double kCurveDelay = 20;

} // namespace

MoveEffectAnim::MoveEffectAnim(const ImageSource& file)
    : m_img(add<Image>(file, ImageOptions{.grid = Insets{kBorder, kBorder, kBorder, kBorder}}))
{
}

void MoveEffectAnim::setImgSize(Size size)
{
    m_img->setSize(size.width - kBorder, size.height - kBorder);
}

Size MoveEffectAnim::getImgSize() const
{
    const Size size = m_img->getSize();
    return {size.width + kBorder, size.height + kBorder};
}

void MoveEffectAnim::addAnim(Move move)
{
    if (move.reMove && m_reMove)
        return;
    m_reMove = move.reMove;
    m_animList.push_back(std::move(move));
    if (m_animList.size() == 1)
        nextAnim();
}

void MoveEffectAnim::nextAnim()
{
    if (m_animList.empty())
        return;
    const Move& move = m_animList.front();
    if (move.bazier && !move.reMove && std::max(getPos().y, move.pos.y) > kCurveBelowY)
        runCurve(getPos(), move.pos);
    else
        runStraight(move);
}

void MoveEffectAnim::runCurve(Point from, Point to)
{
    const double lean = (to.y > from.y) == (to.x > from.x) ? kControlLeft : kControlRight;
    runAction(Bezier::create({.plist = {from, {std::midpoint(from.x, to.x) + lean, kControlY}, to},
        .len = kCurveSteps,
        .delay = kCurveDelay,
        .onComplete = handler(this, &MoveEffectAnim::endMove)}));
}

void MoveEffectAnim::runStraight(const Move& move)
{
    const int duration = std::max(move.duration, 1);
    const int lastFrame = move.reMove ? 2 * duration + 1 : duration;
    const Size fromSize = getImgSize();
    const Size toSize = move.size.value_or(fromSize);
    m_timer.everyFrame(handler(this, [=, this, from = getPos(), to = move.pos](int frame) {
        const double way = static_cast<double>(std::max(std::min(frame, 2 * duration - frame), 0)) / duration;
        setPos(std::lerp(from.x, to.x, way), std::lerp(from.y, to.y, way));
        setImgSize(
            {std::lerp(fromSize.width, toSize.width, way), std::lerp(fromSize.height, toSize.height, way)});
        if (frame < lastFrame)
            return;
        m_timer.stop();
        endMove();
    }));
}

void MoveEffectAnim::endMove()
{
    // The move stays in the queue while its callback runs, so that one added there waits its turn.
    m_animList.front().callback();
    if (isDestroyed())
        return;
    if (m_animList.front().reMove)
        m_reMove = false;
    m_animList.pop_front();
    nextAnim();
}

} // namespace gamehall
