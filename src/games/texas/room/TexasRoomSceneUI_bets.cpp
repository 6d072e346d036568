// What the players do on their turns, and how their bets gather in the pots.
#include "games/texas/room/TexasRoomSceneUI.h"

#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "games/texas/config/AudioConfig.h"
#include "games/texas/room/animation/TeaxMoveChipsAnim.h"
#include "games/texas/room/animation/TeaxRoomAnimManager.h"
#include "games/texas/room/animation/TeaxsMovePokerAnim.h"
#include "games/texas/room/animation/TeaxsSpawnAnim.h"
#include "games/texas/room/config/AnimTimeConfig.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/subView/Counter.h"
#include "games/texas/room/subView/Player.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/language/Language.h"
#include "hall/common/util/ToolsUtil.h"

namespace gamehall {
namespace {

namespace Sounds = AudioConfig::Texas;

constexpr Color kFoldedTint{172, 172, 172};
/// There are voices for the sexes 0 to this; any other takes the first.
constexpr int kLastVoice = 2;

void playVoice(BetType action, const User& user)
{
    const Sounds::Numbered voice = [action] {
        switch (action) {
        case BetType::CHIPIN_FOLD:
            return Sounds::Fold;
        case BetType::CHIPIN_CHECK:
            return Sounds::Check;
        case BetType::CHIPIN_CALL:
            return Sounds::Call;
        case BetType::CHIPIN_ALL_IN:
            return Sounds::Allin;
        default:
            return Sounds::Raise;
        }
    }();
    const int sex = user.getSex().value_or(0);
    g_AudioManager->playEffect(voice(sex >= 0 && sex <= kLastVoice ? sex : 0));
}

} // namespace

void TexasRoomSceneUI::onUserAction(const UserAction& action)
{
    hideActionLights();
    onHideController();
    const UserPtr user = Table::getInstance().getSitUser(action.seatId);
    Player* seat = seatView(action.seatId);
    const bool isSeated = user && seat;
    if (action.iOptType == BetType::CHIPIN_FOLD) {
        if (isSeated)
            onUserFoldAction(*seat, user);
        onShowPoolsMoney();
    } else if (action.iOptType == BetType::CHIPIN_CHECK) {
        onShowPoolsMoney();
        if (isSeated)
            playVoice(action.iOptType, *user);
    } else if (isSeated) {
        onUserChipAction(*seat, user, action);
    }
}

void TexasRoomSceneUI::onUserFoldAction(Player& seat, const UserPtr& user)
{
    playVoice(BetType::CHIPIN_FOLD, *user);
    g_AudioManager->playEffect(Sounds::DealCard);
    if (isLocalPlayer(user))
        return;
    const MovePokerParam flight{.from = positionOf(*seat.m_backHandCardImg),
        .to = RoomConfig::dealPos,
        .time = AnimTimeConfig::foldCardTime,
        .img = "games/texas/room/poker/backCard2.png",
        .size = seat.m_backHandCardImg->getSize(),
        .color = kFoldedTint};
    own<TeaxsMovePokerAnim>(m_animView, flight)->start();
}

void TexasRoomSceneUI::onUserChipAction(Player& seat, const UserPtr& user, const UserAction& action)
{
    const auto onStart = [this, &seat, user, action](MoveChipsParam& flight) {
        flight.from = centreOf(seat);
        flight.to = positionOf(*seat.m_chips);
        playVoice(action.iOptType, *user);
        g_AudioManager->playEffect(Sounds::Movechips);
    };
    const auto onLanding = [this, &seat, action] {
        onShowPoolsMoney();
        seat.m_chips->setAmount(action.roundMoney);
    };
    m_teaxRoomAnimManager->addAnim(create<TeaxMoveChipsAnim>(m_animView,
        MoveChipsParam{.money = action.betMoney,
            .time = AnimTimeConfig::addChipsTime,
            .onStart = handler(&seat, onStart),
            .onFinish = handler(&seat, onLanding)}));
}

void TexasRoomSceneUI::onRoundEnd(const RoundEnd& round)
{
    onHideController();
    hideActionLights();
    const auto gather = [this](TeaxsSpawnAnim& group) {
        // A seat whose player has left may still have a bet on the table.
        for (Player* seat : m_playerList) {
            if (seat->m_chips->getAmount() > 0)
                group.addAnim(makeFlightToPot(*seat));
        }
    };
    m_teaxRoomAnimManager->addPause(AnimTimeConfig::chipsToPoolDelay);
    m_teaxRoomAnimManager->addAnim(create<TeaxsSpawnAnim>(SpawnParam{.onStart = handler(this, gather),
        .onFinish = handler(this, [this, pots = round.prizePool] { onShowPools(pots); })}));
}

TeaxsAnimObject* TexasRoomSceneUI::makeFlightToPot(Player& seat)
{
    Counter* bet = seat.m_chips;
    return create<TeaxMoveChipsAnim>(m_animView,
        MoveChipsParam{.from = positionOf(*bet),
            .to = positionOf(*m_poolCounters.front()),
            .money = bet->getAmount(),
            .time = AnimTimeConfig::chipsToPool,
            .onStart = handler(bet, [bet] {
                bet->setAmount(0);
                g_AudioManager->playEffect(Sounds::Movechips);
            })});
}

void TexasRoomSceneUI::onShowPools(const PrizePool& amounts)
{
    for (const auto& [potId, amount] : amounts) {
        if (potId >= 1 && potId <= std::ssize(m_poolCounters))
            m_poolCounters[potId - 1]->setAmount(amount);
    }
}

void TexasRoomSceneUI::onShowPoolsMoney()
{
    m_poolsMoneyTxt->setText(
        g_Language->get("texas_pot") + ToolsUtil::formatMoney(Table::getInstance().getRealPoolsMoney()));
}

} // namespace gamehall
