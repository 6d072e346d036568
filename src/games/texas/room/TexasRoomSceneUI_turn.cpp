// From the blinds and the hole cards to each betting decision.
#include "games/texas/room/TexasRoomSceneUI.h"

#include "VeskEngine/ui/Image.h"
#include "games/texas/config/AudioConfig.h"
#include "games/texas/room/TexasRoomSceneCtr.h"
#include "games/texas/room/animation/TeaxRoomAnimManager.h"
#include "games/texas/room/animation/TeaxsMovePokerAnim.h"
#include "games/texas/room/config/AnimTimeConfig.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/poker/Poker.h"
#include "games/texas/room/subView/ControllerEn.h"
#include "games/texas/room/subView/Counter.h"
#include "games/texas/room/subView/Player.h"
#include "hall/common/audio/AudioManager.h"

namespace gamehall {
namespace {

constexpr int kHoleCardCount = 2;
constexpr Size kHoleCardSize{97, 82};
constexpr int kPanelLevel = 1;

} // namespace

void TexasRoomSceneUI::onKeySeatInfo()
{
    // The model's bets are the blinds at the start of a hand, and those of the running round after a rejoin.
    const Table& table = Table::getInstance();
    for (Player* seat : m_playerList) {
        const UserPtr user = table.getSitUser(seat->getSeatId());
        seat->m_chips->setAmount(user ? user->getChipMoney() : 0);
    }
    onShowPoolsMoney();

    const UserPtr self = table.getUserSelf();
    if (self && self->getPlayState() != PlayState::PLAY_STATUS
        && !(self->getPlayState() == PlayState::WAIT_STATUS && self->getIsFold()))
        setShowNextGameView(false);
}

void TexasRoomSceneUI::onDealCard(const std::vector<int>& seatList)
{
    for (int count = 1; count <= kHoleCardCount; ++count) {
        for (const int seatId : seatList)
            doDealAnim(seatId, count);
    }
}

void TexasRoomSceneUI::doDealAnim(int seatId, int count)
{
    const UserPtr user = Table::getInstance().getSitUser(seatId);
    Player* seat = seatView(seatId);
    if (!user || !seat)
        return;
    const auto onStart = [this, seat](MovePokerParam& flight) {
        flight.to = positionOf(*seat->m_backHandCardImg);
        g_AudioManager->playEffect(AudioConfig::Texas::DealCard);
    };
    const auto onLanding = [this, seat, count, isOwn = isLocalPlayer(user)] {
        if (!isOwn)
            seat->showHandCard(count);
        else if (count == kHoleCardCount)
            showSelfHandCard();
    };
    m_teaxRoomAnimManager->addAnim(create<TeaxsMovePokerAnim>(m_animView,
        MovePokerParam{.from = RoomConfig::dealPos,
            .time = AnimTimeConfig::dealCardTime,
            .onStart = handler(seat, onStart),
            .onFinish = handler(seat, onLanding)}));
}

void TexasRoomSceneUI::showSelfHandCard()
{
    const UserPtr self = Table::getInstance().getUserSelf();
    if (!self || self->getCard1() < 0 || self->getCard2() < 0)
        return;
    const auto show = [this](size_t side, CardByte card, PokerWay way) {
        gamehall::destroy(m_handCards[side]);
        m_handCards[side] = m_handView->add<Poker>(card, way, kHoleCardSize);
        m_handCards[side]->setPos(RoomConfig::myPlayerView.handCardView[side]);
    };
    show(0, self->getCard1(), PokerWay::HAND_POKER_LEFT);
    show(1, self->getCard2(), PokerWay::HAND_POKER_RIGHT);
    // After a rejoin there may be a board already.
    onShowCardTypeTip();
}

void TexasRoomSceneUI::hideHandCard()
{
    onHideCardTypeTip();
    for (Poker* card : m_handCards)
        gamehall::destroy(card);
}

void TexasRoomSceneUI::onStartChipin(const UserPtr& user)
{
    hideActionLights();
    if (!user || !seatView(user->getSeatId()))
        return;
    const int displaySeat = Table::getInstance().getUISeatId(user->getSeatId());
    (isLocalPlayer(user) ? m_myActionLight : m_actionLight.at(displaySeat))->setVisible(true);
}

void TexasRoomSceneUI::hideActionLights()
{
    for (DrawingBase* light : m_actionlightView->getChildren())
        light->setVisible(false);
}

void TexasRoomSceneUI::onShowController(const DiscButtons&)
{
    g_AudioManager->playEffect(AudioConfig::Texas::ActionTip);
    hideAllDialog();
    openPanel();
}

void TexasRoomSceneUI::openPanel()
{
    if (!m_controllerEn) {
        m_controllerEn = m_rootView->add<ControllerEn>();
        m_controllerEn->setLevel(kPanelLevel);
    }
    m_controllerEn->refreshUI();
}

void TexasRoomSceneUI::onBetMoney(const BetRequest& bet)
{
    ctr().onBetChip(bet);
    onHideController();
}

void TexasRoomSceneUI::onHideController()
{
    if (!m_controllerEn)
        return;
    m_controllerEn->destroy();
    reShowDialog();
}

void TexasRoomSceneUI::onCloseController()
{
    onHideQuickPop();
    onHideController();
}

} // namespace gamehall
