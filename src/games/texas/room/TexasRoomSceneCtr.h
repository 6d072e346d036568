#pragma once

#include "VeskEngine/core/Object.h"
#include "VeskEngine/core/Timer.h"
#include "games/texas/room/DiscTurn.h"
#include "games/texas/socket/TexasMessages.h"
#include "hall/common/voice/GameVoiceCtr.h"

namespace gamehall {

class RoomFocusCtr;
class Table;
class TexasRoomScene;
class TexasRoomView;
struct FocusParam;
struct HallLoginResult;

/// The room's rules on the client: turns the server's messages into changes of the room model and into room
/// events, and sends the player's requests. Leaving the room destroys it, even in the middle of a call.
class TexasRoomSceneCtr : public Object {
public:
    /// Where leaving the room leads after the lobby.
    enum class Destination { Lobby, Tutorial };

    explicit TexasRoomSceneCtr(TexasRoomScene* scene);

    /// With level 0 the server chooses.
    void onRequestEnterRoom(int level);
    /// Asks to rejoin the table that the login names, or leaves for the hall when it names none. True when it
    /// asked.
    bool tryReconnect(const HallLoginResult& login);
    void onRequestReady();

    void onShowBuyDialog();
    void onRequestSit(const SitRequest& request);
    void onRequestStandUp();
    void onSendAutoBuy();
    void onBetChip(const BetRequest& request);
    /// Holds the seat, or ends the hold.
    void onRequestLeaveSeat();
    /// Tips the dealer.
    void onRequestGirlFee();
    void requestPlayerInfo(int mid);

    /// Asks the server to let the player go; the exit follows its answer.
    void onBack();
    /// Tells the server that the player goes, and nothing more: for a way out that the room does not take
    /// itself.
    void onSendLogout();
    void changeRoom();
    void setToWhere(Destination toWhere) { m_toWhere = toWhere; }
    /// Leaves for the lobby at once.
    void onExitGameScene();
    static void onToHall();
    /// Leaves when the user is bankrupt.
    void checkBankrup();
    void onUpdateUinfo(int64_t totalMoney);

    /// The remote's events on the seat heads and the dealer's heart.
    void onKeyHandlerEvent(const FocusParam& param);

    // The older button disc. Without a turn the other three do nothing.
    void setButtonData(DiscTurn turn) { m_buttonData = std::move(turn); }
    void onControllerClick(DiscKey key);
    QuickButtonInfo getQuickButtonInfo() const;
    void onBackQuick();

    // Red packets are switched off at the table, so these two are not registered.
    void onLuckyMoneyRet(const LuckyMoneyReply& reply);
    void onLuckyMoneyBroadcast(const LuckyMoneyBroadcast& packet);

protected:
    void dtor() override;

private:
    TexasRoomView& view() const;
    void registerEvent();
    static void showError(std::string text);

    void roomDataHandler(const RoomSnapshot& room);
    /// A packet of the table that could not be read ends the visit, as a table that cannot be shown does.
    void onUnreadableData(int cmd);
    void leaveUnreadableTable();
    void dropPlayersWhoLeft(const RoomSnapshot& room);
    void onRoomLoginError(const RoomLoginError& error);
    void checkGameExist(const GameExist& game);

    void logPlayerIn(const RoomPlayer& player);
    /// A new record for another player; the model's own for the local player, updated.
    UserPtr playerOf(const UserRecord& record) const;
    void onPlayerLogin(const RoomPlayer& player);
    void onPlayerLogout(const PlayerLogout& logout);
    void onSitFailed(const SitFailed& failure);
    void onSitSuccess(const UserSit& sit);
    void onUserSit(const UserSit& sit);
    void onUserStand(const UserStand& stand);
    void hideSitDownIfSeated();
    void onGetPlayerInfo(const PlayerInfoReply& reply);
    void onAutoBuyChips(const AutoBuyChips& purchase);
    void onLeaveSeatRet(const LeaveSeatReply& reply);
    void onLeaveSeatBroadcast(const LeaveSeatBroadcast& hold);
    void countHeldSeatsDown();

    void onGameStart(const HandStart& hand);
    void onKeySeatInfo(const KeySeatInfo& keySeats);
    void onDealCard(const DealPreflop& deal);
    void onStartChipin(const StartChipin& turn);
    void onUserAction(UserAction action);
    void onRoundEnd(const RoundEnd& round);
    void onDealPublic(RoomStatus status, const DealPublic& deal);
    void onShowPreflop(const ShowPreflop& show);
    void onFinalGame(PotAward award);
    void onEndGame(const HandEnd& hand);

    void onFeeGirl(const FeeBroadcast& fee);
    void onGameVoiceHandleVoiceEvent(const Json& data);
    void onSocketReconnectFailure();
    /// Back on the time-out view of the entry or the rejoin.
    void onEntryGivenUp();

    Ref<Table> m_table;
    Ref<TexasRoomScene> mDelegate;
    Ref<RoomFocusCtr> m_focus;
    GameVoiceCtr mGameVoiceCtr;
    /// The seats that get hole cards in this hand, in dealing order once the blinds are known.
    std::vector<int> m_dealCardSeat;
    /// The local player has won a pot since the hand began.
    bool m_userSelfWin = false;
    /// The local player's tip has not reached the dealer yet.
    bool m_feeGirlRespondIng = false;
    /// Ends that wait when the broadcast is lost, as a tracked request would time out.
    Timer m_feeGirlWait;
    bool m_isChangeRoom = false;
    /// The room has told that the connection is lost, and goes to the hall.
    bool m_leavesForHall = false;
    Destination m_toWhere = Destination::Lobby;
    std::optional<GameOverSettle> m_settle;
    std::optional<DiscTurn> m_buttonData;
};

} // namespace gamehall
