// What the next moments of a hand will show, decoded on the decoding threads while the table plays on, so
// that the frame that first shows a picture has only to upload it. Each set is held until its moment has
// passed. And the fonts, sounds and card sheets of the room's first frame, loaded while the hall stands
// still, with the sounds of a hand, decoded on a thread of their own, and the texture of its table.
#include "games/texas/room/TexasRoomSceneUI.h"

#include "Rivulon/scheduler.h"
#include "VeskEngine/core/ResImage.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/core/SpriteSheet.h"
#include "games/texas/config/AudioConfig.h"
#include "games/texas/room/animation/TeaxOtherWinAnim.h"
#include "games/texas/room/animation/TeaxsMovePokerAnim.h"
#include "games/texas/room/animation/TeaxsSelfWinAnim.h"
#include "games/texas/room/animation/TeaxsShowPublicCardAnim.h"
#include "games/texas/room/config/RoomConfig.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/poker/Poker.h"
#include "games/texas/room/subView/ControllerEn.h"
#include "games/texas/room/subView/Counter.h"
#include "games/texas/room/subView/LoadingView.h"
#include "games/texas/room/subView/Player.h"
#include "hall/common/audio/AudioManager.h"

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

void TexasRoomSceneUI::prepareFirstFrame()
{
    // One step in each of a few frames, none of which takes long: a new font size takes a millisecond or two.
    constexpr double kStepMs = 100;
    const auto fontsOf = [](std::string_view layout) {
        // A fault in a layout is the room's to report when it is made.
        try {
            SceneLoader::prepareFonts(layout);
        } catch (const LayoutError&) {
        }
    };
    const std::function<void()> steps[] = {
        // The effects first, since their thread takes some 15 ms, which the room's first frame must not
        // share.
        [fontsOf] {
            loadSoundsOfAHand();
            fontsOf(kLayout);
        },
        [fontsOf] { fontsOf(Player::kLayout); },
        Poker::readSheets,
        // Their headers took the room's first frame a millisecond or more.
        [] {
            for (const std::string_view layout : {kLayout, Player::kLayout, LoadingView::kLayout}) {
                try {
                    ResImage::readHeadersAhead(SceneLoader::pictures(layout));
                } catch (const LayoutError&) {
                }
            }
            std::vector<ImageSource> pictures(kMenuPictures.begin(), kMenuPictures.end());
            pictures.emplace_back(RoomConfig::myActionLight.image);
            for (const RoomConfig::ActionLight& light : RoomConfig::actionLight)
                pictures.emplace_back(light.image);
            ResImage::readHeadersAhead(pictures);
        },
        [] { g_AudioManager->getGameMusic().preload(AudioConfig::Texas::BGM_ROOM); },
        // The textures of the room's large pictures, which the driver would clear in its first frame: some
        // 4 ms for the table's at 1920x1080.
        [] {
            try {
                ResImage::makeRoomsAhead(SceneLoader::pictures(kLayout));
            } catch (const LayoutError&) {
            }
        },
    };
    double delay = 0;
    for (const auto& step : steps) {
        scheduler().performWithDelayGlobal(step, delay);
        delay += kStepMs;
    }
}

void TexasRoomSceneUI::loadSoundsOfAHand()
{
    if (!g_AudioManager->isEffectPause())
        g_AudioManager->getGameEffect().preloadAhead(soundsOfAHand());
}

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
    // The seats that are still in turn their cards over.
    m_boardAhead.hold(Player::showdownPictures());
}

void TexasRoomSceneUI::decodeAheadOfAward(const PotAward& award)
{
    // No bet is left in this hand. The winners' chips fly to them with their figures, and then their
    // effects play.
    m_panelAhead.letGo();
    std::vector<ImageSource> payout;
    if (const SpriteSheet* figures = findSpriteSheet(kFigureSheet); figures && !figures->empty())
        payout.emplace_back(figures->begin()->second);
    for (const PotWinner& winner : award.winPlay) {
        const UserPtr user = Table::getInstance().getSitUser(winner.seatId);
        if (!user)
            continue;
        payout.push_back(isLocalPlayer(user) ? TeaxsSelfWinAnim::firstPicture(
                             user->getIsShowCard() ? std::optional(winner.handType) : std::nullopt)
                                             : TeaxOtherWinAnim::firstPicture());
    }
    m_boardAhead.add(payout);
    // The next hand starts with the blinds' chips on their labels and the cards flying to the seats. Small
    // as they are, the store may have let them go in the meantime, and that frame shows much else.
    std::vector<ImageSource> start = Counter::pictures(CounterOptions{}.bgType);
    start.push_back(MovePokerParam{}.img);
    m_startAhead.hold(start);
}

void TexasRoomSceneUI::letGoOfHand()
{
    m_panelAhead.letGo();
    m_boardAhead.letGo();
}

} // namespace gamehall
