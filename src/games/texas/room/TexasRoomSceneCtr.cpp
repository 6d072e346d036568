// The controller's life, and the ways into and out of the room.
#include "games/texas/room/TexasRoomSceneCtr.h"

#include "Rivulon/api/Director.h"
#include "config/ModleConfig.h"
#include "config/Settings.h"
#include "games/texas/TexasManager.h"
#include "games/texas/event/TeaxsEvent.h"
#include "games/texas/global/Lobby.h"
#include "games/texas/room/RoomFocusCtr.h"
#include "games/texas/room/TexasRoomScene.h"
#include "games/texas/room/TexasRoomView.h"
#include "games/texas/room/config/RoomConfig.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/data/UserSelf.h"
#include "games/texas/socket/TexasSocketCMD.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/voice/VoiceCmd.h"
#include "hall/gameData/UserInfo.h"
#include "hall/global/GameModule.h"
#include "platform/Log.h"

#include <algorithm>
#include <utility>

namespace gamehall {
namespace {

namespace C2S = TexasSocketCMD::C2S;

// The room view has a loading view of its own, so the connection's shows only just before the time-out.
constexpr int kEntryTime = 15'000;
constexpr int kEntryDialogDelay = 14'500;
constexpr int kRejoinDialogDelay = 14'900;

constexpr int kKeepSeatTick = 1'000;
constexpr int kToHallDelay = 100;

TableInfo tableInfoOf(const RoomSnapshot& room)
{
    return {.maxCount = room.maxCount,
        .roomLevel = room.roomLevel,
        .roomName = room.roomName,
        .totalTime = room.totalTime,
        .smallMoney = room.keySeats.smallMoney,
        .roomBigMoney = room.roomBigMoney,
        .roomStatus = room.roomStatus,
        // A rejoin may find a later hand, which has no board and no pots yet.
        .publicCard = room.publicCard.value_or(PublicCards()),
        .prizePool = room.prizePool.value_or(PrizePool())};
}

UserRecord localPlayerOf(const RoomSnapshot& room)
{
    return {.seatId = room.seatId,
        .money = room.money,
        .totalMoney = room.totalMoney,
        .roundMoney = room.roundMoney,
        .playFlag = room.playFlag,
        .isFold = room.isFold,
        .oneCard = room.oneCard,
        .twoCard = room.twoCard};
}

} // namespace

TexasRoomSceneCtr::TexasRoomSceneCtr(TexasRoomScene* scene)
    : m_table(&Table::getInstance())
    , mDelegate(scene)
    , m_focus(own<RoomFocusCtr>(scene))
{
    registerEvent();
    scheduler().scheduleGlobal(handler(this, &TexasRoomSceneCtr::countHeldSeatsDown), kKeepSeatTick);
    mGameVoiceCtr.switchGame(ModleConfig::Texas);
}

void TexasRoomSceneCtr::dtor()
{
    Table::releaseInstance();
    Object::dtor();
}

TexasRoomView& TexasRoomSceneCtr::view() const
{
    return *mDelegate->getUI();
}

void TexasRoomSceneCtr::registerEvent()
{
    using namespace TexasSocketCMD::S2C;
    using Ctr = TexasRoomSceneCtr;
    const auto on = [this](const auto& event, auto function) {
        events().registerListener(event, this, function);
    };
    const auto dealing = [this](RoomStatus status) {
        return [this, status](const DealPublic& deal) { onDealPublic(status, deal); };
    };

    on(ROOM_LOGIN_SUCCESS, &Ctr::roomDataHandler);
    on(ROOM_RECONNECT, &Ctr::roomDataHandler);
    on(TeaxsEvent->ROOM_DATA_UNREADABLE, &Ctr::onUnreadableData);
    on(ROOM_LOGIN_ERROR, &Ctr::onRoomLoginError);
    on(SERVER_GAME_EXIST, &Ctr::checkGameExist);
    on(GAME_OVER_SETTLE, [this](const GameOverSettle& settle) { m_settle = settle; });
    on(KICK_OUT, &Ctr::onExitGameScene);

    on(BROADCAST_PLAYER_LOGIN, &Ctr::onPlayerLogin);
    on(BROADCAST_PLAYER_LOGOUT, &Ctr::onPlayerLogout);
    on(SIT_FAILED, &Ctr::onSitFailed);
    on(SIT_SUCCESS, &Ctr::onSitSuccess);
    on(BROADCAST_USER_SIT, &Ctr::onUserSit);
    on(BROADCAST_USER_STAND, &Ctr::onUserStand);
    on(GET_PLAYERINFO, &Ctr::onGetPlayerInfo);
    on(AUTO_BUY_CHIPS, &Ctr::onAutoBuyChips);
    on(LEAVESEAT, &Ctr::onLeaveSeatRet);
    on(LEAVESEAT_BROADCAST, &Ctr::onLeaveSeatBroadcast);
    on(BROADCAST_FEE, &Ctr::onFeeGirl);

    on(BROADCAST_GAME_START, &Ctr::onGameStart);
    on(KEY_SEAT_INFO, &Ctr::onKeySeatInfo);
    on(DEAL_PREFLOP, &Ctr::onDealCard);
    on(START_CHIPIN, &Ctr::onStartChipin);
    on(USER_ACTION, &Ctr::onUserAction);
    on(ROUND_END, &Ctr::onRoundEnd);
    on(DEAL_FLOP, dealing(RoomStatus::ROOM_FOLD_STATUS));
    on(DEAL_TURN, dealing(RoomStatus::ROOM_TURN_STATUS));
    on(DEAL_RIVER, dealing(RoomStatus::ROOM_RIVER_STATUS));
    on(SHOW_PREFLOP, &Ctr::onShowPreflop);
    on(FINAL_GAME, &Ctr::onFinalGame);
    on(BROADCAST_END_GAME, &Ctr::onEndGame);

    on(HallSocketCMD::HALL_LOGIN_SUCCESS, &Ctr::tryReconnect);
    on(g_Event->kSocketReconnectFailure, &Ctr::onSocketReconnectFailure);
    on(VoiceCmd::GameVoiceHandleVoiceEvent, &Ctr::onGameVoiceHandleVoiceEvent);
}

void TexasRoomSceneCtr::showError(std::string text)
{
    events().dispatch(TeaxsEvent->ROOM_GAME_ERROR, {.str = std::move(text)});
}

void TexasRoomSceneCtr::onKeyHandlerEvent(const FocusParam& param)
{
    m_focus->onKeyHandlerEvent(param);
}

void TexasRoomSceneCtr::onRequestEnterRoom(int level)
{
    g_TexasManager->getHost().requestEnterRoom(ModleConfig::Texas, level,
        {.time = kEntryTime,
            .delay = kEntryDialogDelay,
            .onBackClick = handler(this, &TexasRoomSceneCtr::onEntryGivenUp),
            .owner = this});
}

bool TexasRoomSceneCtr::tryReconnect(const HallLoginResult& login)
{
    // A tip sent on the lost connection gets no broadcast.
    m_feeGirlRespondIng = false;
    if (login.gameInfo.gameId != ModleConfig::Texas) {
        onSocketReconnectFailure();
        return false;
    }
    g_TVSocket->sendMsg(C2S::ROOM_SEND_LOGIN,
        {.roomId = login.gameInfo.roomId,
            .mid = g_UserInfo->getMid(),
            .key = g_Settings->roomKey,
            .userInfo = toJsonText(g_UserInfo->getBaseInfo())},
        {.time = kEntryTime,
            .delay = kRejoinDialogDelay,
            .msg = g_Language->get("texas_connecting_again"),
            .onBackClick = handler(this, &TexasRoomSceneCtr::onEntryGivenUp),
            .owner = this});
    return true;
}

void TexasRoomSceneCtr::onEntryGivenUp()
{
    // The loading view lets no key through, so the room would have no way out; and the server may have
    // seated the player meanwhile.
    onSendLogout();
    onExitGameScene();
}

void TexasRoomSceneCtr::roomDataHandler(const RoomSnapshot& room)
{
    if (room.maxCount != kSeatCount) {
        logError("The room cannot show a table of {} seats", room.maxCount);
        return leaveUnreadableTable();
    }
    events().dispatch(TeaxsEvent->ROOM_GAME_UPDATE, tableInfoOf(room));
    dropPlayersWhoLeft(room);
    for (const RoomPlayer& player : room.playerInfo) {
        logPlayerIn(player);
        if (player.roundMoney)
            events().dispatch(
                TeaxsEvent->ROOM_USER_UPDATE, {.mid = player.mid, .roundMoney = player.roundMoney});
    }

    const UserRecord self = localPlayerOf(room);
    // The seats turn before the local player's login moves their views.
    events().dispatch(TeaxsEvent->ROOM_GAME_UPDATE, {.moveId = room.seatId});
    events().dispatch(TeaxsEvent->ROOM_USER_LOGIN, std::make_shared<UserSelf>(self));
    events().dispatch(TeaxsEvent->ROOM_USER_UPDATE, self);
    if (room.playFlag == PlayState::PLAY_STATUS)
        view().showSelfHandCard();
    events().dispatch(TeaxsEvent->ROOM_GAME_KEYSEAT, room.keySeats);
    onRequestReady();
}

void TexasRoomSceneCtr::onUnreadableData(int cmd)
{
    logError("The room could not read packet 0x{:04x}", cmd);
    leaveUnreadableTable();
}

void TexasRoomSceneCtr::leaveUnreadableTable()
{
    // The server may have seated the player at the table that it could not describe.
    onSendLogout();
    events().dispatch(
        TeaxsEvent->ROOM_GAME_ERROR, {.str = g_Language->get("texas_data_error"), .needExit = true});
}

/// While the connection was down, the news of players leaving or changing seats was lost.
void TexasRoomSceneCtr::dropPlayersWhoLeft(const RoomSnapshot& room)
{
    const auto isListed = [&](int seatId, int mid) {
        if (mid == g_UserInfo->getMid())
            return seatId == room.seatId;
        return std::ranges::any_of(room.playerInfo,
            [&](const RoomPlayer& player) { return player.mid == mid && player.seatId == seatId; });
    };
    for (const auto& [seatId, user] : m_table->getAllSitUser()) {
        if (isListed(seatId, user->getMid()))
            continue;
        if (user->getChipMoney() != 0)
            events().dispatch(
                TeaxsEvent->ROOM_USER_UPDATE, {.seatId = seatId, .roundMoney = 0, .onlyForData = true});
        events().dispatch(TeaxsEvent->ROOM_USER_LOGOUT, user);
    }
}

void TexasRoomSceneCtr::onRoomLoginError(const RoomLoginError& error)
{
    // A refusal may come from a server that holds the player at a table all the same, which would go on
    // dealing them hands while they are gone.
    onSendLogout();
    events().dispatch(
        TeaxsEvent->ROOM_GAME_ERROR, {.str = RoomConfig::loginErrorText(error.errorType), .needExit = true});
}

void TexasRoomSceneCtr::checkGameExist(const GameExist& game)
{
    if (game.severId == 0) {
        // As after a refusal, the server may still hold the player at the table.
        onSendLogout();
        onExitGameScene();
    }
}

void TexasRoomSceneCtr::onBack()
{
    // Whatever the room knows of the table, the server is told: it may hold the player at a table whose state
    // it never told.
    onSendLogout();
    if (m_table->isSeat(g_UserInfo->getMid()) && m_table->getRoomStatus() == RoomStatus::ROOM_UNKNOWN_STATUS)
        onExitGameScene();
}

void TexasRoomSceneCtr::changeRoom()
{
    g_TexasManager->setIsChangeRoom(true);
    onSendLogout();
    m_isChangeRoom = true;
}

void TexasRoomSceneCtr::checkBankrup()
{
    if (g_TexasManager->getHost().isBankrupt())
        onBack();
}

void TexasRoomSceneCtr::onExitGameScene()
{
    // Taken first, because the way to the lobby destroys this controller.
    const bool isChangeRoom = m_isChangeRoom;
    const std::optional<GameOverSettle> settle = m_settle;
    const Destination toWhere = m_toWhere;

    openTexasLobby();
    if (isChangeRoom) {
        g_Director->replaceScene(Scenes::Texas::Room);
        g_TexasManager->setIsChangeRoom(false);
        return;
    }
    auto* lobby = typeOf<SettleHost>(g_Director->getRunningScene());
    if (lobby && settle)
        lobby->showSettle(*settle);
    // In an edition without a tutorial the way ends in the lobby.
    if (toWhere == Destination::Tutorial && g_Director->isRegistered(Scenes::Texas::Tutorial)) {
        g_TexasManager->setTutorialToWhere(TexasManager::TutorialExit::Room);
        g_Director->runWithScene(Scenes::Texas::Tutorial, {.isFormRoom = true});
    }
}

void TexasRoomSceneCtr::onToHall()
{
    g_Director->replaceScene(Scenes::HallScene);
}

void TexasRoomSceneCtr::onSocketReconnectFailure()
{
    // The server has logged the user out: its dialog, over the room, says so and leads out of the program.
    // The hall would log a new guest in.
    if (!g_UserInfo->isLogin())
        return;
    // Once is enough: a burst of hall logins that name no table would make the hall again for each of them.
    if (std::exchange(m_leavesForHall, true))
        return;
    g_TexasManager->showToast(g_Language->get("texas_check_net"));
    scheduler().performWithDelayGlobal([] { onToHall(); }, kToHallDelay);
}

} // namespace gamehall
