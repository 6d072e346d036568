#include "games/texas/room/animation/TeaxOtherWinAnim.h"

#include "VeskEngine/ui/Image.h"
#include "games/texas/room/animation/Frames.h"
#include "games/texas/room/subView/Player.h"

namespace gamehall {
namespace {

constexpr std::string_view kStem = "games/texas/room/anim/otherWinAnim/win";
constexpr int kFrameCount = 15;

} // namespace

TeaxOtherWinAnim::TeaxOtherWinAnim(Player* seat, OtherWinParam param)
    : TeaxsAnimStep(std::move(param))
    , m_seat(seat)
{
}

ImageSource TeaxOtherWinAnim::firstPicture()
{
    return numberedFrames(kStem, 1).front();
}

void TeaxOtherWinAnim::play()
{
    const auto frames = numberedFrames(kStem, kFrameCount);
    Image* glow = draw(create<Image>(frames.front()));
    glow->setAlign(kAlignCenter);
    // Beside the avatar and not in it: a new avatar would take the glow along, and the queue would stand
    // still.
    if (m_seat && m_seat->m_iconImg)
        m_seat->m_iconView->addChild(glow);
    else
        glow->setVisible(false);
    glow->playAnimation({.frames = frames, .time = m_param.time, .onComplete = finisher(), .streamed = true});
}

} // namespace gamehall
