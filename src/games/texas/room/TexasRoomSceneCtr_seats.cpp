// Players who come, go, sit, stand and hold their seats.
#include "games/texas/room/TexasRoomSceneCtr.h"

#include "games/texas/TexasManager.h"
#include "games/texas/event/TeaxsEvent.h"
#include "games/texas/room/TexasRoomView.h"
#include "games/texas/room/config/RoomConfig.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/data/UserSelf.h"
#include "hall/common/language/Language.h"
#include "hall/gameData/UserInfo.h"

namespace gamehall {
namespace {

constexpr int kSecondsPerMinute = 60;

/// Seats the player whom the model knows, or else a new one.
template <class Newcomer>
void seat(UserPtr user, const UserSit& sit)
{
    if (!user)
        user = std::make_shared<Newcomer>();
    user->init({.mid = sit.mid,
        .seatId = sit.seatId,
        .money = sit.money,
        .totalMoney = sit.totalMoney,
        .playFlag = sit.playFlag});
    events().dispatch(TeaxsEvent->ROOM_USER_SIT, user);
}

} // namespace

void TexasRoomSceneCtr::logPlayerIn(const RoomPlayer& player)
{
    UserRecord record = UserRecord::fromUserInfo(player.userInfo);
    record.mid = player.mid;
    record.seatId = player.seatId;
    record.money = player.money;
    record.totalMoney = player.totalMoney;
    record.playFlag = player.playFlag;
    record.isFold = player.isFold;
    events().dispatch(TeaxsEvent->ROOM_USER_LOGIN, playerOf(record));
}

UserPtr TexasRoomSceneCtr::playerOf(const UserRecord& record) const
{
    if (record.mid != g_UserInfo->getMid())
        return std::make_shared<User>(record);
    // A server may tell the local player of their own arrival too. Their record stays the one whose coins are
    // the account's, and keeps the cards and bets of the hand, as when they sit down.
    UserPtr self = std::dynamic_pointer_cast<UserSelf>(m_table->getUserSelf());
    if (!self)
        return std::make_shared<UserSelf>(record);
    self->init(record);
    return self;
}

void TexasRoomSceneCtr::onPlayerLogin(const RoomPlayer& player)
{
    logPlayerIn(player);
    hideSitDownIfSeated();
}

void TexasRoomSceneCtr::onPlayerLogout(const PlayerLogout& logout)
{
    // The message tells of another player. The local player leaves with 0x1008; dropped on a departure that
    // names them, they would stay at a table that deals them hands which they can neither see nor play.
    if (logout.userId == g_UserInfo->getMid())
        return;
    if (const UserPtr user = m_table->getUser(logout.userId))
        events().dispatch(TeaxsEvent->ROOM_USER_LOGOUT, user);
}

void TexasRoomSceneCtr::onSitFailed(const SitFailed& failure)
{
    events().dispatch(TeaxsEvent->ROOM_GAME_ERROR,
        {.str = g_Language->get("texas_sit_failed_erro01"),
            .title = g_Language->get("texas_winxin_tishi"),
            .msg = RoomConfig::sitErrorText(failure.error)});
}

void TexasRoomSceneCtr::onSitSuccess(const UserSit& sit)
{
    if (!isSeatId(sit.seatId))
        return;
    events().dispatch(TeaxsEvent->ROOM_GAME_UPDATE, {.moveId = sit.seatId});
    seat<UserSelf>(m_table->getUserSelf(), sit);
    onRequestReady();
}

void TexasRoomSceneCtr::onUserSit(const UserSit& sit)
{
    if (!isSeatId(sit.seatId))
        return;
    seat<User>(m_table->getUser(sit.mid.value_or(0)), sit);
    hideSitDownIfSeated();
}

void TexasRoomSceneCtr::hideSitDownIfSeated()
{
    if (m_table->isSeat(g_UserInfo->getMid()))
        view().onHideSitDownController();
}

void TexasRoomSceneCtr::onUserStand(const UserStand& stand)
{
    const UserPtr user = m_table->getSitUser(stand.seatId);
    if (!user)
        return;
    events().dispatch(TeaxsEvent->ROOM_USER_STAND, user);
    user->init({.seatId = kNoSeat,
        .money = stand.money,
        .playFlag = PlayState::WAIT_STATUS,
        .isFold = false,
        .isLeave = false,
        .remainLeaveTime = 0});
}

void TexasRoomSceneCtr::onGetPlayerInfo(const PlayerInfoReply& reply)
{
    const UserPtr user = m_table->getUser(reply.uid);
    if (!user)
        return;
    UserRecord record = UserRecord::fromUserInfo(reply.userInfo);
    record.mid = reply.uid;
    record.winCount = reply.winCount;
    record.loseCount = reply.loseCount;
    events().dispatch(TeaxsEvent->ROOM_USER_UPDATE, record);
    view().updatePlayerInfoDialog(user);
}

void TexasRoomSceneCtr::onAutoBuyChips(const AutoBuyChips& purchase)
{
    events().dispatch(TeaxsEvent->ROOM_USER_UPDATE,
        {.mid = purchase.mid, .money = purchase.money, .totalMoney = purchase.totalMoney});
    view().onAutoBuyChips(purchase);
}

void TexasRoomSceneCtr::onUpdateUinfo(int64_t totalMoney)
{
    events().dispatch(TeaxsEvent->ROOM_USER_UPDATE, {.mid = g_UserInfo->getMid(), .totalMoney = totalMoney});
}

void TexasRoomSceneCtr::onLeaveSeatRet(const LeaveSeatReply& reply)
{
    // A success changes nothing here: the broadcast follows.
    if (reply.ret != 0)
        showError(g_Language->get("texas_saveSeat_failed"));
    else if (!reply.action)
        showError(g_Language->get("texas_saveSeat_sever_erro"));
}

void TexasRoomSceneCtr::onLeaveSeatBroadcast(const LeaveSeatBroadcast& hold)
{
    const bool isSelf = hold.mid == g_UserInfo->getMid();
    KeepSeatState state;
    if (hold.action == LeaveSeatAction::Hold) {
        state = {.mid = hold.mid, .isLeave = true, .remainLeaveTime = hold.remainLeaveTime};
        events().dispatch(TeaxsEvent->ROOM_USER_UPDATE,
            {.mid = hold.mid, .isLeave = true, .remainLeaveTime = hold.remainLeaveTime});
        if (isSelf) {
            const int minutes = hold.remainLeaveTime / kSecondsPerMinute;
            g_TexasManager->showToast(g_Language->get("texas_saveSeat_tips01")
                + g_Language->format(
                    minutes == 1 ? "texas_saveSeat_minutes_one" : "texas_saveSeat_minutes", minutes));
        }
    } else if (hold.action == LeaveSeatAction::Return) {
        state = {.mid = hold.mid};
        events().dispatch(TeaxsEvent->ROOM_USER_UPDATE, {.mid = hold.mid, .isLeave = false});
        if (isSelf)
            g_TexasManager->showToast(g_Language->get("texas_saveSeat_tips02"));
    }
    events().dispatch(TeaxsEvent->ROOM_GAME_LEAVE, state);
}

void TexasRoomSceneCtr::countHeldSeatsDown()
{
    for (const auto& [seatId, user] : m_table->getAllSitUser()) {
        if (!user->getIsLeave() || user->getRemainLeaveTime() <= 0)
            continue;
        const int seconds = user->getRemainLeaveTime() - 1;
        user->setRemainLeaveTime(seconds);
        events().dispatch(TeaxsEvent->ROOM_GAME_LEAVE,
            {.mid = user->getMid(), .isLeave = true, .remainLeaveTime = seconds});
        if (seconds == 0 && user->getMid() == g_UserInfo->getMid())
            g_TexasManager->showToast(g_Language->get("texas_saveSeat_tips04"));
    }
}

} // namespace gamehall
