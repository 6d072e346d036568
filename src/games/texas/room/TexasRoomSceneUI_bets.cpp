// What the players do on their turns, and how their bets gather in the pots.
#include "games/texas/room/TexasRoomSceneUI.h"

#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "games/texas/config/AudioConfig.h"
#include "games/texas/event/TeaxsEvent.h"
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

#include <map>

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

std::vector<std::string> TexasRoomSceneUI::soundsOfAHand()
{
    std::vector<std::string> keys;
    for (const std::string_view key : {Sounds::GameStart, Sounds::DealCard, Sounds::Dealcardchange,
             Sounds::ActionTip, Sounds::Movechips, Sounds::Foucs, AudioConfig::Hall::FOCUS})
        keys.emplace_back(key);
    for (const Sounds::Numbered voice :
        {Sounds::Allin, Sounds::Call, Sounds::Check, Sounds::Fold, Sounds::Raise}) {
        for (int sex = 0; sex <= kLastVoice; ++sex)
            keys.push_back(voice(sex));
    }
    return keys;
}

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
    if (isLocalPlayer(user)) {
        m_panelAhead.letGo();
        return;
    }
    Ref<TeaxsAnimObject>& cards = m_foldFlights.at(seat.getSeatId());
    if (cards)
        return;
    const MovePokerParam flight{.from = positionOf(*seat.m_backHandCardImg),
        .to = RoomConfig::dealPos,
        .time = AnimTimeConfig::foldCardTime,
        .img = "games/texas/room/poker/backCard2.png",
        .size = seat.m_backHandCardImg->getSize(),
        .color = kFoldedTint};
    cards = own<TeaxsMovePokerAnim>(m_animView, flight);
    cards->start();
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
    // The chips that the server has told so far, before any bet went home; its later word includes that bet.
    std::map<int, ChipsBefore> chips;
    for (const auto& [seatId, user] : Table::getInstance().getAllSitUser())
        chips.emplace(seatId, ChipsBefore{user, user->getBuyMoney()});
    // Read when the bets start to move, once every step before them has put its chips on the table.
    const auto gather = [this, pots = round.prizePool, chips = std::move(chips)](TeaxsSpawnAnim& group) {
        const auto [owner, uncalled] = findUncalledBet(pots);
        // A seat whose player has left may still have a bet on the table.
        for (Player* seat : m_playerList) {
            const int64_t bet = seat->m_chips->getAmount();
            const int64_t back = seat == owner ? uncalled : 0;
            if (bet > back)
                group.addAnim(makeFlightToPot(*seat, bet - back));
            if (back > 0) {
                const auto before = chips.find(seat->getSeatId());
                group.addAnim(
                    makeFlightBack(*seat, back, before == chips.end() ? ChipsBefore() : before->second));
            }
        }
    };
    // The pot text comes down by the bet that went home.
    const auto showPots = [this, pots = round.prizePool] {
        onShowPools(pots);
        onShowPoolsMoney();
    };
    m_teaxRoomAnimManager->addPause(AnimTimeConfig::chipsToPoolDelay);
    m_teaxRoomAnimManager->addAnim(create<TeaxsSpawnAnim>(
        SpawnParam{.onStart = handler(this, gather), .onFinish = handler(this, showPots)}));
}

/// A server may give a bet that nobody called back to its owner instead of paying it as a pot of his own;
/// then the pots grow by less than the bets on the table, and only the largest bet can be the difference.
std::pair<Player*, int64_t> TexasRoomSceneUI::findUncalledBet(const PrizePool& pots) const
{
    int64_t missing = 0;
    for (size_t i = 0; i < m_poolCounters.size(); ++i) {
        const auto pot = pots.find(static_cast<int>(i) + 1);
        missing += m_poolCounters[i]->getAmount() - (pot == pots.end() ? 0 : pot->second);
    }
    Player* owner = nullptr;
    int64_t largest = 0;
    int64_t second = 0;
    for (Player* seat : m_playerList) {
        const int64_t bet = seat->m_chips->getAmount();
        missing += bet;
        if (bet > largest) {
            second = largest;
            largest = bet;
            owner = seat;
        } else {
            second = std::max(second, bet);
        }
    }
    if (missing <= 0 || missing > largest - second)
        return {};
    return {owner, missing};
}

TeaxsAnimObject* TexasRoomSceneUI::makeFlightToPot(Player& seat, int64_t money)
{
    Counter* bet = seat.m_chips;
    return create<TeaxMoveChipsAnim>(m_animView,
        MoveChipsParam{.from = positionOf(*bet),
            .to = positionOf(*m_poolCounters.front()),
            .money = money,
            .time = AnimTimeConfig::chipsToPool,
            .onStart = handler(bet, [bet] {
                bet->setAmount(0);
                g_AudioManager->playEffect(Sounds::Movechips);
            })});
}

TeaxsAnimObject* TexasRoomSceneUI::makeFlightBack(Player& seat, int64_t money, const ChipsBefore& before)
{
    Counter* bet = seat.m_chips;
    const auto onLanding = [seatId = seat.getSeatId(), money, before] {
        // The server has given the chips back already, and its next word on them says so. Once that word has
        // come, the seat's chips are the server's and nothing is added to them.
        const UserPtr user = Table::getInstance().getSitUser(seatId);
        if (user && user == before.user && user->getBuyMoney() == before.money)
            events().dispatch(
                TeaxsEvent->ROOM_USER_UPDATE, {.seatId = seatId, .money = before.money + money});
    };
    return create<TeaxMoveChipsAnim>(m_animView,
        MoveChipsParam{.from = positionOf(*bet),
            .to = centreOf(seat),
            .money = money,
            .time = AnimTimeConfig::chipsToPool,
            .onStart = handler(bet, [bet] { bet->setAmount(0); }),
            .onFinish = handler(this, onLanding)});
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
