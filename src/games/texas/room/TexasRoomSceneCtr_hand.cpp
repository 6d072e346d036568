// One hand, from the deal to the payout.
#include "games/texas/room/TexasRoomSceneCtr.h"

#include "games/texas/event/TeaxsEvent.h"
#include "games/texas/room/TexasRoomView.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/data/TexasData.h"
#include "hall/gameData/UserInfo.h"

#include <algorithm>
#include <optional>
#include <set>

namespace gamehall {
namespace {

constexpr int kGirlFeeTipsLimit = 3;

bool isPresent(const UserPtr& user)
{
    return user && !user->getIsLeave();
}

/// The player's total coins once their chips on the table have become `money`; nothing where messages that
/// disagree, as chips on the table beyond the coins that hold them, would make them no balance.
std::optional<int64_t> totalWithChips(const User& user, int64_t money)
{
    const int64_t total = user.getTotalMoney() + (money - user.getBuyMoney());
    return total >= 0 && total < kMoneyLimit ? std::optional(total) : std::nullopt;
}

ChipinState chipinStateOf(const User& user, int64_t needCall, int64_t minRaise, int64_t maxRaise)
{
    const int64_t chips = user.getBuyMoney();
    const int64_t round = user.getChipMoney();
    if (needCall == 0)
        return ChipinState::FoldCheckRaise;
    if (needCall >= chips)
        return ChipinState::FoldAllIn;
    if (needCall + round >= maxRaise)
        return ChipinState::FoldCall;
    if (minRaise - round >= chips)
        return ChipinState::FoldCallAllIn;
    return ChipinState::FoldCallRaise;
}

} // namespace

void TexasRoomSceneCtr::onGameStart(const HandStart& hand)
{
    events().dispatch(TeaxsEvent->ROOM_GAME_UPDATE,
        {.roomStatus = hand.roomStatus,
            .dealSeatId = hand.dealSeatId,
            .publicCard = PublicCards(),
            .prizePool = PrizePool()});
    std::set<int> dealt;
    for (const HandStart::Player& player : hand.playerInfo) {
        if (!isSeatId(player.seatId))
            continue;
        const UserPtr user = m_table->getSitUser(player.seatId);
        if (!user || !user->getIsLeave())
            dealt.insert(player.seatId);
        events().dispatch(TeaxsEvent->ROOM_USER_UPDATE,
            {.seatId = player.seatId,
                .money = player.money,
                .totalMoney = player.totalMoney,
                .roundMoney = 0,
                .playFlag = PlayState::PLAY_STATUS,
                .isFold = false});
    }
    m_dealCardSeat.assign(dealt.begin(), dealt.end());
    m_userSelfWin = false;

    PublicCardDeal emptyBoard;
    for (int position = 1; position <= kPublicCardCount; ++position)
        emptyBoard.cards[position] = kNoCard;
    events().dispatch(TeaxsEvent->ROOM_GAME_PUBLICCARD, emptyBoard);
    events().dispatch(TeaxsEvent->ROOM_GAME_START, hand);
}

void TexasRoomSceneCtr::onKeySeatInfo(const KeySeatInfo& keySeats)
{
    const auto postBlind = [this](int seatId, int64_t blind) {
        if (m_table->getSitUser(seatId))
            events().dispatch(TeaxsEvent->ROOM_USER_UPDATE, {.seatId = seatId, .roundMoney = blind});
    };
    postBlind(keySeats.smallSeatId, keySeats.smallMoney);
    postBlind(keySeats.bigSeatId, keySeats.bigMoney);
    std::ranges::sort(
        m_dealCardSeat, {}, [&](int seatId) { return std::pair(seatId < keySeats.smallSeatId, seatId); });
    events().dispatch(TeaxsEvent->ROOM_GAME_KEYSEAT, keySeats);

    // When the local player is dealt in, the deal waits for their cards.
    const UserPtr self = m_table->getUserSelf();
    if (!self || std::ranges::count(m_dealCardSeat, self->getSeatId()) == 0)
        events().dispatch(TeaxsEvent->ROOM_GAME_DEALCARD, m_dealCardSeat);
}

void TexasRoomSceneCtr::onDealCard(const DealPreflop& deal)
{
    if (const UserPtr self = m_table->getUserSelf())
        self->init({.oneCard = deal.card1, .twoCard = deal.card2});
    m_table->setRoomStatus(RoomStatus::ROOM_PREFOLD_STATUS);
    events().dispatch(TeaxsEvent->ROOM_GAME_DEALCARD, m_dealCardSeat);
}

void TexasRoomSceneCtr::onStartChipin(const StartChipin& turn)
{
    const UserPtr user = m_table->getSitUser(turn.betSeatId);
    if (!isPresent(user))
        return;
    if (user->getMid() == g_UserInfo->getMid()) {
        const int64_t minRaise = std::min(turn.smallMoney, turn.bigMoney);
        m_table->setMaxNeedRaise(turn.bigMoney);
        m_table->setMinNeedRaise(minRaise);
        m_table->setNeedCall(turn.betMoney);
        m_table->setChipinState(chipinStateOf(*user, turn.betMoney, minRaise, turn.bigMoney));
        mGameVoiceCtr.enterUserTurn();
        events().dispatch(TeaxsEvent->ROOM_GAME_CONTROLLER, {});
    }
    events().dispatch(TeaxsEvent->ROOM_USER_CHIPIN, user);
}

void TexasRoomSceneCtr::onUserAction(UserAction action)
{
    mGameVoiceCtr.leaveUserTurn();
    const UserPtr user = m_table->getSitUser(action.seatId);
    if (!isPresent(user))
        return;
    UserRecord update{.seatId = action.seatId,
        .money = action.money,
        .totalMoney = totalWithChips(*user, action.money),
        .roundMoney = action.roundMoney};
    if (action.iOptType == BetType::CHIPIN_FOLD)
        update.isFold = true;
    else if (action.money == 0)
        action.iOptType = BetType::CHIPIN_ALL_IN;
    events().dispatch(TeaxsEvent->ROOM_USER_UPDATE, update);
    events().dispatch(TeaxsEvent->ROOM_USER_ACTION, action);
}

void TexasRoomSceneCtr::onRoundEnd(const RoundEnd& round)
{
    events().dispatch(TeaxsEvent->ROOM_GAME_ROUND, round);
}

void TexasRoomSceneCtr::onDealPublic(RoomStatus status, const DealPublic& deal)
{
    m_table->setRoomStatus(status);
    events().dispatch(TeaxsEvent->ROOM_GAME_PUBLICCARD, {.cards = deal.cards, .needAnim = true});
}

void TexasRoomSceneCtr::onShowPreflop(const ShowPreflop& show)
{
    // The server may list a seat more than once.
    std::set<int> seen;
    for (const ShowPreflop::Player& player : show.playerInfo) {
        const UserPtr user = m_table->getSitUser(player.seatId);
        if (!user || !seen.insert(player.seatId).second)
            continue;
        user->init({.oneCard = player.oneCard, .twoCard = player.twoCard});
        user->setIsShowCard(player.response);
        if (player.response && isPresent(user))
            events().dispatch(TeaxsEvent->ROOM_USER_SHOWCARD, user);
    }
}

void TexasRoomSceneCtr::onFinalGame(PotAward award)
{
    m_table->setRoomStatus(RoomStatus::ROOM_STOP_STATUS);
    std::erase_if(award.winPlay, [](const PotWinner& winner) { return !isSeatId(winner.seatId); });
    for (const PotWinner& winner : award.winPlay) {
        const UserPtr user = m_table->getSitUser(winner.seatId);
        if (!user)
            continue;
        // The views show the new chips when the payout reaches the seat.
        events().dispatch(TeaxsEvent->ROOM_USER_UPDATE,
            {.seatId = winner.seatId,
                .money = winner.money,
                .totalMoney = totalWithChips(*user, winner.money),
                .oneCard = winner.oneCard,
                .twoCard = winner.twoCard,
                .onlyForData = true});
        if (user->getMid() == g_UserInfo->getMid())
            m_userSelfWin = true;
    }
    if (isPotId(award.nPot + 1))
        events().dispatch(TeaxsEvent->ROOM_GAME_AWARD, award);
    if (m_userSelfWin && m_table->isSeat(g_UserInfo->getMid()))
        TexasData::countUpTo("isShowGirlFeeTips", kGirlFeeTipsLimit);
}

void TexasRoomSceneCtr::onEndGame(const HandEnd& hand)
{
    if (const UserPtr self = m_table->getUserSelf()) {
        events().dispatch(TeaxsEvent->ROOM_USER_UPDATE,
            {.mid = self->getMid(),
                .money = hand.money,
                .totalMoney = hand.totalMoney,
                .playFlag = PlayState::WAIT_STATUS});
    }
    view().onEndGame();
}

} // namespace gamehall
