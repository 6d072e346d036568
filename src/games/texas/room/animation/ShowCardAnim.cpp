#include "games/texas/room/animation/ShowCardAnim.h"

#include "VeskEngine/ui/Image.h"
#include "games/texas/room/animation/Frames.h"

namespace gamehall {
namespace {

constexpr std::string_view kFrameStem = "games/texas/room/anim/showCardAnim/card";
constexpr int kFrameCount = 4;
constexpr double kTurnTime = 50;
constexpr Size kCardSize{62, 82};
constexpr std::array<double, 2> kAngles{30, 40};

} // namespace

ShowCardAnim::ShowCardAnim()
{
    for (size_t i = 0; i < m_cards.size(); ++i) {
        m_cards[i] = add<Image>(numberedFrames(kFrameStem, 1).front());
        m_cards[i]->setSize(kCardSize);
        m_cards[i]->addPropRotateSolid(0, kAngles[i], {kCenterDrawing});
    }
    setVisible(false);
}

std::vector<ImageSource> ShowCardAnim::pictures()
{
    return numberedFrames(kFrameStem, kFrameCount);
}

void ShowCardAnim::play(Callback<void()> callBack)
{
    const auto frames = pictures();
    const auto finish = [this, callBack = std::move(callBack)] {
        setVisible(false);
        callBack();
    };
    setVisible(true);
    m_cards[0]->playAnimation({.frames = frames, .time = kTurnTime});
    m_cards[1]->playAnimation({.frames = frames, .time = kTurnTime, .onComplete = handler(this, finish)});
}

void ShowCardAnim::stop()
{
    for (Image* card : m_cards)
        card->stopAnimation();
    setVisible(false);
}

} // namespace gamehall
