#include "games/texas/room/animation/TurnOverPublicCardAnim.h"

#include "games/texas/room/animation/TeaxsShowPublicCardAnim.h"
#include "games/texas/room/config/RoomConfig.h"
#include "games/texas/room/poker/Poker.h"

namespace gamehall {
namespace {

constexpr int kFlopCards = 3;
constexpr Size kBackSize{143, 190};
constexpr Point kBackOffset{-6, -60};
constexpr double kFlopTime = 100;
constexpr double kFlopStagger = 30;
constexpr double kSingleTime = 500;

ShowPublicCardParam flipOf(int position, const Ref<Poker>& card)
{
    const bool isFlop = position <= kFlopCards;
    const Point place = RoomConfig::commonCardPos.at(position - 1) + kBackOffset;
    return {.from = isFlop ? RoomConfig::commonCardPos.front() + kBackOffset : place,
        .to = place,
        .movetime = isFlop ? kFlopTime : 0,
        .opentime = isFlop ? kFlopTime : kSingleTime,
        .cardType = isFlop ? 1 : position,
        .onFinish = handler(card, [card] { card->setVisible(true); }),
        .size = kBackSize,
        .delay = isFlop ? (position - 1) * kFlopStagger : 0,
        .turnsBeforeSliding = true};
}

} // namespace

void TurnOverPublicCardAnim::play(int index, DrawingBase* roomView, const PublicCardViews& drawingMap)
{
    if (index != 1 && (index <= kFlopCards || index > kPublicCardCount))
        return;
    for (int position = index; position <= std::max(index, kFlopCards); ++position)
        own<TeaxsShowPublicCardAnim>(roomView, flipOf(position, drawingMap.at(position - 1)))->start();
}

} // namespace gamehall
