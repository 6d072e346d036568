#include "games/texas/room/animation/Hand/TeaxsHandPushChips.h"

#include "Rivulon/actions/Actions.h"
#include "VeskEngine/ui/Image.h"
#include "games/texas/room/animation/Frames.h"
#include "games/texas/room/subView/Hand.h"

#include <algorithm>

namespace gamehall {
namespace {

constexpr double kFramesTime = 250;
constexpr Point kPush{10, -25};
constexpr double kPushTime = 100;

/// From the open hand to the hand behind the chips.
std::vector<ImageSource> pushFrames()
{
    std::vector<ImageSource> frames = numberedFrames("games/texas/room/hand/pushChip/pushChip", 4);
    frames.insert(frames.begin(), Hand::kRightHandFile);
    return frames;
}

void goBack(Image* hand)
{
    const auto open = [hand] {
        std::vector<ImageSource> frames = pushFrames();
        std::ranges::reverse(frames);
        // A run begins with the image's own picture, which would flash the open hand.
        hand->setFile(frames.front());
        hand->playAnimation({.frames = std::move(frames), .time = kFramesTime, .onComplete = [hand] {
                                 hand->setFile(Hand::kRightHandFile);
                             }});
    };
    hand->runAction(
        MoveBy::create({.x = -kPush.x, .y = -kPush.y, .time = kPushTime, .onComplete = handler(hand, open)}));
}

} // namespace

TeaxsHandPushChips::TeaxsHandPushChips(Hand* hands, PushChipsParam param)
    : m_hands(hands)
    , m_param(std::move(param))
{
}

void TeaxsHandPushChips::onStart()
{
    m_param.onStart();
    m_hands->freeRightHand();
    m_hands->m_rightHand->playAnimation({.frames = pushFrames(),
        .time = kFramesTime,
        .onComplete = handler(this, &TeaxsHandPushChips::push)});
}

void TeaxsHandPushChips::push()
{
    // The way back starts first, so that a gesture of the next step can take the hand over.
    const auto arrive = [this] {
        goBack(m_hands->m_rightHand);
        onFinish();
    };
    m_hands->m_rightHand->runAction(
        MoveBy::create({.x = kPush.x, .y = kPush.y, .time = kPushTime, .onComplete = handler(this, arrive)}));
}

} // namespace gamehall
