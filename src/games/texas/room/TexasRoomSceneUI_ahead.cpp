// What the next moments of a hand will show, decoded on the decoding threads while the table plays on, so
// that the frame that first shows a picture has only to upload it. Each set is held until its moment has
// passed.
#include "games/texas/room/TexasRoomSceneUI.h"

#include "VeskEngine/core/SpriteSheet.h"
#include "games/texas/room/animation/TeaxOtherWinAnim.h"
#include "games/texas/room/animation/TeaxsSelfWinAnim.h"
#include "games/texas/room/animation/TeaxsShowPublicCardAnim.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/subView/ControllerEn.h"
#include "games/texas/room/subView/Player.h"

#include <algorithm>

namespace gamehall {
namespace {

constexpr int kFlopCards = 3;
constexpr std::string_view kFigureSheet = "games/texas/pin/texasRoom_num_pin";

bool isDealtIn(const UserPtr& self)
{
    return self && self->getPlayState() == PlayState::PLAY_STATUS && !self->getIsFold();
}

} // namespace

void TexasRoomSceneUI::decodeAheadOfHand()
{
    if (isDealtIn(Table::getInstance().getUserSelf()))
        m_panelAhead.hold(ControllerEn::pictures());
    else
        m_panelAhead.letGo();
    decodeAheadOfBoard(0);
}

void TexasRoomSceneUI::decodeAheadOfBoard(int cardsShown)
{
    const UserPtr self = Table::getInstance().getUserSelf();
    if (!isDealtIn(self))
        m_panelAhead.letGo();
    if (cardsShown < kPublicCardCount) {
        std::vector<ImageSource> next;
        for (int position = cardsShown + 1; position <= std::max(cardsShown + 1, kFlopCards); ++position)
            std::ranges::move(TeaxsShowPublicCardAnim::picturesOf(position), std::back_inserter(next));
        m_boardAhead.hold(next);
        return;
    }
    // The seats' cards turn, the winners' chips fly with their figures and their effects play.
    std::vector<ImageSource> showdown = Player::showdownPictures();
    if (const SpriteSheet* figures = findSpriteSheet(kFigureSheet); figures && !figures->empty())
        showdown.emplace_back(figures->begin()->second);
    showdown.push_back(TeaxOtherWinAnim::firstPicture());
    if (isDealtIn(self))
        showdown.push_back(TeaxsSelfWinAnim::firstPlainPicture());
    m_boardAhead.hold(showdown);
}

void TexasRoomSceneUI::letGoOfHand()
{
    m_panelAhead.letGo();
    m_boardAhead.letGo();
}

} // namespace gamehall
