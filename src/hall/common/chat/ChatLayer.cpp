#include "hall/common/chat/ChatLayer.h"

#include "Rivulon/actions/Actions.h"
#include "platform/Platform.h"

namespace gamehall::ChatLayer {
namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr double kFadeTime = 500;

} // namespace

Point pointOrRandom(std::optional<double> x, std::optional<double> y)
{
    platform::Random& random = platform::current().random();
    return {x ? *x : random.between(1, kScreenWidth), y ? *y : random.between(1, kScreenHeight)};
}

void fadeAway(DrawingBase& node, double delay)
{
    node.runAction(FadeOut::create(
        {.time = kFadeTime, .delay = delay, .onComplete = handler(&node, &DrawingBase::removeSelf)}));
}

} // namespace gamehall::ChatLayer
