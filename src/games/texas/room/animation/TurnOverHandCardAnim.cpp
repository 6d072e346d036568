#include "games/texas/room/animation/TurnOverHandCardAnim.h"

#include "VeskEngine/core/DrawingBase.h"
#include "games/texas/room/animation/Frames.h"
#include "games/texas/room/animation/TeaxsShowPublicCardAnim.h"
#include "games/texas/room/config/RoomConfig.h"
#include "platform/Log.h"

namespace gamehall {
namespace {

constexpr Point kOffset{0, -50};
constexpr Size kSize{132, 104};
constexpr int kFrameCount = 4;
constexpr double kTurnTime = 300;

} // namespace

TurnOverHandCardAnim::TurnOverHandCardAnim(DrawingBase* handCardView)
    : m_backDrawing(handCardView)
{
    if (!handCardView)
        logInfo("handCardView is nil!!!!");
}

void TurnOverHandCardAnim::play(Callback<void()> func)
{
    release();
    if (!m_backDrawing)
        return;
    own<TeaxsShowPublicCardAnim>(m_backDrawing,
        ShowPublicCardParam{.from = RoomConfig::handCard.front() + kOffset,
            .opentime = kTurnTime,
            .onFinish = std::move(func),
            .size = kSize,
            .frames = numberedFrames("games/texas/room/poker/pokerShow/poker", kFrameCount)})
        ->start();
}

} // namespace gamehall
