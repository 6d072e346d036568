// The end of a hand: each pot goes to its winners, and then the player is ready for the next.
#include "games/texas/room/TexasRoomSceneUI.h"

#include "Rivulon/scheduler.h"
#include "games/texas/config/AudioConfig.h"
#include "games/texas/event/TeaxsEvent.h"
#include "games/texas/room/TexasRoomSceneCtr.h"
#include "games/texas/room/animation/TeaxMoveChipsAnim.h"
#include "games/texas/room/animation/TeaxOtherWinAnim.h"
#include "games/texas/room/animation/TeaxRoomAnimManager.h"
#include "games/texas/room/animation/TeaxsSelfWinAnim.h"
#include "games/texas/room/animation/TeaxsSpawnAnim.h"
#include "games/texas/room/config/AnimTimeConfig.h"
#include "games/texas/room/config/RoomConfig.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/subView/Counter.h"
#include "games/texas/room/subView/Player.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/ui/NumImage.h"
#include "hall/common/util/ToolsUtil.h"

namespace gamehall {
namespace {

/// From where the chips land: for the local player that is (620, 630), over his own seat.
constexpr Point kFigureOffset{-20, 0};
constexpr int kFigureSpacing = -20;
constexpr double kSmallFigureScale = 0.5;
constexpr double kFigureRise = 80;
constexpr double kFigureTime = 1500;
constexpr double kShowCardTypeDelay = 2500;

void showOwnChips()
{
    if (const UserPtr self = Table::getInstance().getUserSelf()) {
        events().dispatch(TeaxsEvent->ROOM_USER_UPDATE,
            {.seatId = self->getSeatId(),
                .money = self->getBuyMoney(),
                .totalMoney = self->getTotalMoney(),
                .onlyForUI = true});
    }
}

} // namespace

void TexasRoomSceneUI::onFinalGame(const PotAward& award)
{
    decodeAheadOfAward(award);
    hideHandCard();
    m_teaxRoomAnimManager->addCall(handler(this, [this, award] { playWinAnim(award); }));
}

void TexasRoomSceneUI::playWinAnim(PotAward award)
{
    const int64_t share = award.winPlay.empty() ? 0 : award.poolMoney / std::ssize(award.winPlay);
    std::erase_if(award.winPlay, [this](const PotWinner& winner) { return !seatView(winner.seatId); });
    if (award.nPot < 0 || award.nPot >= std::ssize(m_poolCounters) || award.winPlay.empty())
        return;

    const auto unmarkEverySeat = [this] {
        for (Player* seat : m_playerList)
            markWinner(seat->getSeatId(), false);
    };
    auto* flights = create<TeaxsSpawnAnim>(SpawnParam{.onStart = handler(this, unmarkEverySeat)});
    auto* effects = create<TeaxsSpawnAnim>();
    int64_t rest = share * std::ssize(award.winPlay);
    for (const PotWinner& winner : award.winPlay) {
        rest -= share;
        flights->addAnim(makePayoutFlight(*m_poolCounters[award.nPot], winner, share, rest));
        effects->addAnim(makeWinEffect(winner));
    }
    m_teaxRoomAnimManager->addPause(AnimTimeConfig::winAnimDelay);
    m_teaxRoomAnimManager->addAnim(flights);
    m_teaxRoomAnimManager->addAnim(effects);
    if (award.nPot == 0)
        m_teaxRoomAnimManager->addCall([] { showOwnChips(); });
}

TeaxsAnimObject* TexasRoomSceneUI::makePayoutFlight(
    Counter& pot, const PotWinner& winner, int64_t share, int64_t rest)
{
    const UserPtr user = Table::getInstance().getSitUser(winner.seatId);
    const bool isOwn = isLocalPlayer(user);
    const auto onStart = [=, this, &pot](MoveChipsParam& flight) {
        flight.to = isOwn ? RoomConfig::myPlayerView.chipPos : centreOf(*seatView(winner.seatId));
        g_AudioManager->playEffect(AudioConfig::Texas::Movechips);
        pot.setAmount(rest);
        markWinner(winner.seatId, true);
    };
    const auto onLanding = [=, this](const MoveChipsParam& flight) {
        showWinFigure(flight.to + kFigureOffset, share, user && !isOwn);
        events().dispatch(TeaxsEvent->ROOM_USER_UPDATE,
            {.seatId = winner.seatId, .money = winner.money, .onlyForUI = true});
    };
    return create<TeaxMoveChipsAnim>(m_animView,
        MoveChipsParam{.from = positionOf(pot),
            .money = share,
            .time = AnimTimeConfig::assginChipsTime,
            .onStart = handler(this, onStart),
            .onFinish = handler(this, onLanding)});
}

void TexasRoomSceneUI::markWinner(int seatId, bool isWinner)
{
    events().dispatch(TeaxsEvent->ROOM_USER_SHOWWINCARD, {.seatId = seatId, .isShowWinType = isWinner});
    events().dispatch(TeaxsEvent->ROOM_SHOW_WINCARD,
        {.seatId = seatId, .commCards = m_commonCardList, .isStopMove = !isWinner});
}

void TexasRoomSceneUI::showWinFigure(Point position, int64_t share, bool isSmall)
{
    auto* holder = m_handView->add<Node>();
    auto* figure = holder->add<NumImage>("+" + ToolsUtil::formatMoney2(share),
        NumImage::Options{
            .res = findSpriteSheet("games/texas/pin/texasRoom_num_pin"), .space = kFigureSpacing});
    figure->setAlign(kAlignCenter);
    if (isSmall)
        figure->setScale(kSmallFigureScale, kSmallFigureScale, true);
    // A long figure over the leftmost seat would run off the screen.
    holder->setPos(std::max(position.x, figure->getSize().width * figure->getScale().x / 2), position.y);
    figure->fly({.y = -kFigureRise, .time = kFigureTime, .onComplete = handler(holder, &Node::removeSelf)});
}

TeaxsAnimObject* TexasRoomSceneUI::makeWinEffect(const PotWinner& winner)
{
    const UserPtr user = Table::getInstance().getSitUser(winner.seatId);
    if (isLocalPlayer(user))
        return onShowUserWin(user->getIsShowCard() ? std::optional(winner.handType) : std::nullopt);
    return showOtherWinAnim(seatView(winner.seatId));
}

TeaxsAnimObject* TexasRoomSceneUI::onShowUserWin(std::optional<HandType> handType)
{
    return create<TeaxsSelfWinAnim>(this, SelfWinParam{.handType = handType});
}

TeaxsAnimObject* TexasRoomSceneUI::showOtherWinAnim(Player* player)
{
    return create<TeaxOtherWinAnim>(
        player, OtherWinParam{.time = AnimTimeConfig::AnimShowOtherWin.showAnimTime});
}

void TexasRoomSceneUI::onEndGame()
{
    const auto getReady = [this] {
        letGoOfHand();
        const UserPtr self = Table::getInstance().getUserSelf();
        if (!self)
            return;
        events().dispatch(
            TeaxsEvent->ROOM_USER_UPDATE, {.mid = self->getMid(), .playFlag = PlayState::WAIT_STATUS});
        if (Table::getInstance().isSeat(self->getMid()))
            ctr().onRequestReady();
    };
    // An award that still waits in the queue appends its payout only when its turn comes, so this goes to the
    // back a second time.
    m_teaxRoomAnimManager->addCall(
        handler(this, [this, getReady] { m_teaxRoomAnimManager->addCall(handler(this, getReady)); }));
}

void TexasRoomSceneUI::onShowCardType(const UserPtr& user)
{
    const auto reveal = [this, user] {
        for (Player* seat : m_playerList)
            seat->onShowCardType(user);
        hideHandCard();
    };
    scheduler().performWithDelayGlobal(handler(this, reveal), kShowCardTypeDelay);
}

void TexasRoomSceneUI::onSettle(const PotAward& award)
{
    for (const PotWinner& winner : award.winPlay) {
        if (const UserPtr user = Table::getInstance().getSitUser(winner.seatId))
            user->setBuyMoney(winner.money);
    }
}

void TexasRoomSceneUI::showWinCard()
{
    if (const UserPtr self = Table::getInstance().getUserSelf()) {
        events().dispatch(
            TeaxsEvent->ROOM_SHOW_WINCARD, {.seatId = self->getSeatId(), .commCards = m_commonCardList});
    }
}

} // namespace gamehall
