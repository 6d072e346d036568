#pragma once

#include "VeskEngine/core/ImageSource.h"
#include "VeskEngine/ui/Node.h"
#include "games/texas/room/data/User.h"

#include <array>
#include <vector>

namespace gamehall {

class CircleAnim;
class CircleImage;
class Counter;
class Image;
class Poker;
class ShowCardAnim;
class TeaxRoomAnimManager;
class Text;
struct KeepSeatState;
struct KeySeatInfo;
struct SeatSelection;
struct UserAction;
struct WinCardLift;
struct WinTypeMark;

/// One seat of the poker table: empty, or its occupant with avatar, status, chips, cards and bet. It follows
/// the room events by itself. Sitting down, standing up and showing cards wait their turn in the room's
/// animation queue; every other change shows at once.
class Player : public Node {
public:
    static constexpr int kNoMid = -1;
    static constexpr std::string_view kLayout = "games/texas/layout/Texas_SubView_Player_layout";

    Player(int seatId, TeaxRoomAnimManager* teaxRoomAnimManager);

    int getSeatId() const { return m_seatId; }
    int getMid() const { return m_mid.value_or(kNoMid); }
    Node* getPlayerView() const { return m_headerView; }
    Size getPlayerSize() const;

    /// The backs of one dealt card or of both. The local player's seat shows none.
    void showHandCard(int num);
    void setHeaderViewGray(bool isGray);
    void showNickName(std::string_view nickName);
    /// Ends the turn countdown.
    void hideChipin();

    /// Queues the reveal of the occupant's cards; any other user is ignored.
    void onShowCardType(const UserPtr& user);
    void hideCard();
    void hideCardType();
    /// Puts a card that was lifted as part of a winning hand back, and its light out.
    static void lowerCard(Poker& card);
    /// What a seat shows at a showdown: the turning of its cards and the labels of their hand.
    static std::vector<ImageSource> showdownPictures();

    /// The bets of this round. The seat only places the stack; the room view sets its amount.
    Ref<Counter> m_chips;
    /// What the remote's focus is bound to.
    Ref<Node> m_iconView;
    /// The avatar, made anew at each sit-down; empty before the first.
    Ref<CircleImage> m_iconImg;
    /// Where dealt cards land and folded cards start.
    Ref<Image> m_backHandCardImg;

private:
    void findView();
    void registerEvent();
    UserPtr modelUser() const;
    bool isLocalPlayer() const;
    /// A player who is away is grey whatever `isGray` says.
    void tint(const User* user, bool isGray);
    /// The nickname, or in grey why the player is not playing.
    void showPlayState(const User& user);
    void setStatusLine(std::string text);
    void showStatus(std::string_view textKey);

    void onSitDown(const UserPtr& user);
    void sitDown(const User& user);
    void showAvatar(int icon);
    void setEnlarged(bool enlarged);
    void onSitUp(const UserPtr& user);
    void sitUp(const User& user);
    void onGameStart();
    void onKeySeatInfo(const KeySeatInfo& seats);
    void placeMarks();
    void placeCardBacks();
    void onChipin(const UserPtr& user);
    void onActionOver(const UserAction& action);
    void onUpdatePlayer(const UserRecord& record);
    void setSelectLight(const SeatSelection& selection);
    void leaveSeat(const KeepSeatState& state);
    void roundOver();

    void buildShowdown();
    void reveal(const User& user);
    void setCardTypeLabel(const std::string& name, bool isWin);
    void onShowWinCardType(const WinTypeMark& mark);
    void onShowWinCard(const WinCardLift& lift);

    int m_seatId;
    std::optional<int> m_mid;
    Ref<TeaxRoomAnimManager> m_teaxRoomAnimManager;

    Ref<Node> m_emptySitView;
    Ref<Node> m_headerView;
    Ref<Text> m_nameTxt;
    Ref<Text> m_chipTxt;
    Ref<Image> m_leaveImg;
    Ref<Image> m_bankerImg;
    Ref<Image> m_selectImg;
    Ref<CircleAnim> m_waitingAnim;

    std::array<Ref<Poker>, 2> m_pokers;
    Ref<Image> m_cardType;
    Ref<Text> m_cardTypeText;
    Ref<ShowCardAnim> m_showCardAnim;
};

} // namespace gamehall
