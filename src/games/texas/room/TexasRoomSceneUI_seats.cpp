// The local player's place at the table, the ring that the remote moves over, and the start of a hand.
#include "games/texas/room/TexasRoomSceneUI.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/actions/Actions.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/ui/Image.h"
#include "games/texas/TexasManager.h"
#include "games/texas/config/AudioConfig.h"
#include "games/texas/config/DialogConfig.h"
#include "games/texas/event/TeaxsEvent.h"
#include "games/texas/room/TexasRoomScene.h"
#include "games/texas/room/TexasRoomSceneCtr.h"
#include "games/texas/room/animation/TeaxRoomAnimManager.h"
#include "games/texas/room/config/RoomConfig.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/poker/Poker.h"
#include "games/texas/room/subView/BuyChipsDialog.h"
#include "games/texas/room/subView/ControllerEn.h"
#include "games/texas/room/subView/Counter.h"
#include "games/texas/room/subView/LoadingView.h"
#include "games/texas/room/subView/Player.h"
#include "games/texas/room/subView/StatusBarEn.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/dialog/TVDialog.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"

#include <algorithm>

namespace gamehall {
namespace {

constexpr double kSeatMoveTime = 800;
/// The dealer, and with her the heart, stands after this display seat.
constexpr int kSeatBeforeHeart = 3;

} // namespace

void TexasRoomSceneUI::onUserSitDown(const UserPtr& user)
{
    if (isLocalPlayer(user))
        m_teaxRoomAnimManager->addCall(handler(this, [this, user] { placeLocalPlayer(user->getSeatId()); }));
}

void TexasRoomSceneUI::placeLocalPlayer(int seatId)
{
    moveSeats(seatId);
    onHideLoading();
    onHideSitDownController();

    // The new ring goes on top of the key stack, where it would take the keys from whatever is open. A turn
    // may have begun while this step waited in the queue, so the panel is put back above it.
    const bool isOwnTurn = m_controllerEn;
    gamehall::destroy(m_controllerEn);
    g_DialogManager->closeDialog(DialogConfig::Texas::CardTypeDialog);
    g_DialogManager->closeDialog(DialogConfig::Texas::PlayerInfoDialog);
    unBindKey();
    bindKey(seatId);
    changeSelect(RoomFocus::OwnSeat);
    if (isOwnTurn)
        openPanel();
}

void TexasRoomSceneUI::moveSeats(int ownSeatId)
{
    for (Player* seat : m_playerList) {
        const int displaySeat = Table::getInstance().getUISeatId(seat->getSeatId());
        if (!isSeatId(displaySeat))
            continue;
        const Point target = seat->getSeatId() == ownSeatId ? RoomConfig::mySeatPos
                                                            : RoomConfig::playerView.at(displaySeat).pos;
        seat->stopAllAction();
        seat->runAction(MoveTo::create({.x = target.x, .y = target.y, .time = kSeatMoveTime}));
    }
}

void TexasRoomSceneUI::onUserSitUp(const UserPtr& user)
{
    if (!isLocalPlayer(user))
        return;
    m_teaxRoomAnimManager->addCall(handler(this, [this] {
        onHideController();
        hideLeaveController();
        setShowNextGameView(false);
        hideHandCard();
    }));
}

void TexasRoomSceneUI::bindKey(int seatId)
{
    if (m_ring || m_playerList.empty())
        return;
    std::vector<Object*> row;
    int ownPlace = 0;
    int heartPlace = 0;
    for (Player* seat : m_playerList) {
        if (seat->getSeatId() == seatId)
            ownPlace = static_cast<int>(row.size());
        row.push_back(seat->m_iconView);
        if (Table::getInstance().getUISeatId(seat->getSeatId()) == kSeatBeforeHeart) {
            heartPlace = static_cast<int>(row.size());
            row.push_back(m_girlFeeImg);
        }
    }
    const int first = g_KeyManager->autoBind(row, this, &TexasRoomSceneUI::onKeyHandlerEvent);
    m_ring = {.selfEntry = first + ownPlace, .girlFeeEntry = first + heartPlace};
    if (isSeatId(seatId))
        g_KeyManager->getkeyConfig(m_ring->selfEntry)->top = m_ring->girlFeeEntry;
}

void TexasRoomSceneUI::unBindKey()
{
    if (!std::exchange(m_ring, std::nullopt))
        return;
    // No lose-focus event follows an unbinding.
    m_girlFeeImg->setFile("games/texas/room/fee/feeNormal.png");
    g_KeyManager->popEntry(this);
    g_KeyManager->unBindAllByTarget(this);
}

void TexasRoomSceneUI::onKeyHandlerEvent(const FocusParam& param)
{
    // The focus passes through the ring as the room is taken down.
    if (mDelegate && !mDelegate->isDestroyed() && !isDestroyed())
        ctr().onKeyHandlerEvent(param);
}

void TexasRoomSceneUI::changeSelect(RoomFocus focus)
{
    if (!m_ring)
        return;
    switch (focus) {
    case RoomFocus::OwnSeat:
        g_KeyManager->pushEntry(m_ring->selfEntry);
        break;
    case RoomFocus::Heart:
        gamehall::destroy(m_girlFeeTips);
        g_KeyManager->pushEntry(m_ring->girlFeeEntry);
        break;
    case RoomFocus::StatusBar:
        events().dispatch(g_Event->kStatusBarShow);
        break;
    }
}

std::optional<int> TexasRoomSceneUI::getSeatIdOfHead(const DrawingBase& node) const
{
    const auto seat =
        std::ranges::find_if(m_playerList, [&](Player* each) { return each->m_iconView.get() == &node; });
    return seat != m_playerList.end() ? std::optional((*seat)->getSeatId()) : std::nullopt;
}

DrawingBase* TexasRoomSceneUI::getBarFocus() const
{
    return mBar->getFocus();
}

void TexasRoomSceneUI::refreshBarFocus(MoveEffectAnim* frame)
{
    mBar->refreshFocus(frame);
}

void TexasRoomSceneUI::onGameError(const RoomError& error)
{
    onHideLoading();
    if (error.needExit)
        ctr().onExitGameScene();
    if (error.str)
        g_TexasManager->showToast(*error.str);
    if (error.title && error.msg && !isDestroyed())
        onShowTipDialog({.title = error.title, .msg = *error.msg});
}

void TexasRoomSceneUI::onShowLoading()
{
    typeOf<LoadingView>(g_DialogManager->showDialog(DialogConfig::Texas::LoadingView))
        ->init({.str = g_Language->get("texas_enterring_room")});
}

void TexasRoomSceneUI::onHideLoading()
{
    g_DialogManager->closeDialog(DialogConfig::Texas::LoadingView);
}

void TexasRoomSceneUI::showBuyChipsDialog(const BuyChipsLimits& limits)
{
    const auto onChoice = [this](int64_t amount) {
        if (Table::getInstance().getEmptySeatId())
            ctr().onRequestSit({.seatId = kNoSeat, .buyChipsNum = amount});
        else
            onShowTipDialog(
                {.title = g_Language->get("texas_winxin_tishi"), .msg = g_Language->get("texas_room_full")});
    };
    auto* dialog = g_DialogManager->showDialog(
        DialogConfig::Texas::BuyChips, {limits.minBuyChips, limits.maxBuyChips, limits.defaultBuyChips});
    typeOf<BuyChipsDialogDialog>(dialog)->setButtonCallBack(handler(this, onChoice));
}

void TexasRoomSceneUI::onGameStart()
{
    decodeAheadOfHand();
    m_teaxRoomAnimManager->addCall([] {
        g_AudioManager->playEffect(AudioConfig::Texas::GameStart);
        events().dispatch(TeaxsEvent->ROOM_GAME_CLEAN);
    });
}

void TexasRoomSceneUI::cleanTable()
{
    for (Player* seat : m_playerList) {
        events().dispatch(TeaxsEvent->ROOM_SHOW_WINCARD,
            {.seatId = seat->getSeatId(), .commCards = m_commonCardList, .isStopMove = true});
    }
    for (size_t slot = 0; slot < m_commonCardList.size(); ++slot) {
        if (Poker* card = m_commonCardList[slot]) {
            Player::lowerCard(*card);
            card->setColor(kNoTint);
            card->setPos(RoomConfig::commonCardPos[slot]);
            card->setVisible(false);
        }
    }
    for (Counter* pot : m_poolCounters)
        pot->setAmount(0);
    m_pokerEval.reset();
}

void TexasRoomSceneUI::setShowNextGameView(bool isShow)
{
    m_nextGameView->setVisible(isShow);
}

} // namespace gamehall
