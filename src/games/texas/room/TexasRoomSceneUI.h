#pragma once

#include "VeskEngine/core/ResImage.h"
#include "VeskEngine/core/Timer.h"
#include "games/texas/event/RoomEventData.h"
#include "games/texas/room/TexasRoomView.h"
#include "games/texas/room/poker/PokerEvaluator.h"

#include <array>
#include <vector>

namespace gamehall {

class Controller;
class ControllerEn;
class Counter;
class Player;
class PlayerInfoDialog;
class StatusBarEn;
class TVDialogBase;
class TeaxRoomAnimManager;
class TeaxsAnimObject;
class TexasRoomDialog;
class TexasRoomScene;
class TexasRoomSceneCtr;
class Text;
struct FocusParam;
struct QuickButtonInfo;
struct TVDialogData;

/// Draws one visit to a poker table. It hears the room events after the room model and before the seats, and
/// never talks to the server itself. Whatever must keep its place among the animations goes through the
/// animation queue; the betting panel, the action lights, errors and dialogs act at once.
class TexasRoomSceneUI : public TexasRoomView {
public:
    static constexpr std::string_view kLayout = "games/texas/layout/Texas_Room_Scene_layout";

    explicit TexasRoomSceneUI(TexasRoomScene* delegate);

    /// Loads the fonts of the texts that the room's first frame lays out, the seats' too, the sounds that it
    /// starts and the cards' sprite sheets, for a screen from which the room may be entered, while it stands
    /// still.
    static void prepareFirstFrame();
    /// The pictures of the status bar's buttons, in their order.
    static constexpr std::array<std::string_view, 3> kMenuPictures{
        "hall/status_en/hall.png", "hall/status_en/changetable.png", "hall/status_en/poker.png"};

    void onKeyDownBack() override;
    void onShowRoomMenu() override;
    void showSelfHandCard() override;
    void onHideSitDownController() override;
    void onHideController() override;
    void onEndGame() override;
    void onFeeGirl(const DealerTip& tip) override;
    void onAutoBuyChips(const AutoBuyChips& purchase) override;
    void showBuyChipsDialog(const BuyChipsLimits& limits) override;
    bool showPlayerInfoDialog(int mid) override;
    void updatePlayerInfoDialog(const UserPtr& user) override;
    void changeSelect(RoomFocus focus) override;
    std::optional<int> getSeatIdOfHead(const DrawingBase& node) const override;
    Image* getHeart() const override { return m_girlFeeImg; }
    DrawingBase* getAddView() const override { return m_addView; }
    DrawingBase* getBarFocus() const override;
    void refreshBarFocus(MoveEffectAnim* frame) override;

    // Controls that the room itself does not open.
    void onShowSitDownController();
    void onShowChangeRoomController();
    void onShowLeaveController();
    void onShowFeeGirlTips();
    void onShowQuickPop();
    /// Has the player's seat show their hand after a while.
    void onShowCardType(const UserPtr& user);
    /// Writes the winners' chips into the model.
    static void onSettle(const PotAward& award);
    /// Lifts the local player's best five cards.
    void showWinCard();

protected:
    void dtor() override;

    // A derived room view, such as a tutorial's, replaces these six.
    /// Binds the ring of the avatars and the heart for a local player on this seat, or on kNoSeat.
    virtual void bindKey(int seatId);
    virtual void unBindKey();
    virtual void onKeyHandlerEvent(const FocusParam& param);
    virtual void onShowController(const DiscButtons& buttonInfo);
    virtual void onDealPublicCard(const PublicCardDeal& deal);
    virtual void onFinalGame(const PotAward& award);

    void onShowControllerStatus(const DiscButtons& buttonInfo);

    Ref<DrawingBase> m_rootView;
    /// Draws the room's background and table as one picture once the room is on the screen.
    Timer m_stillLayers;
    Ref<TeaxRoomAnimManager> m_teaxRoomAnimManager;
    /// By seat id; empty until the first room update with a seat count.
    std::vector<Ref<Player>> m_playerList;
    /// The button disc of a derived view that bets without the panel.
    Ref<Controller> m_controller;

private:
    // Construction: TexasRoomSceneUI.cpp
    void loadLayout();
    void findView();
    void registerEvent();
    void initRoomMenu();
    void onUpdateRoom(const TableInfo& info);
    void buildTable();
    void forgetHand();
    TexasRoomSceneCtr& ctr() const;
    /// Null when there is no such seat view.
    Player* seatView(int seatId) const;
    Point positionOf(const DrawingBase& node) const;
    Point centreOf(const DrawingBase& node) const;
    static bool isLocalPlayer(const UserPtr& user);

    // Sitting down and the start of a hand: TexasRoomSceneUI_seats.cpp
    void onUserSitDown(const UserPtr& user);
    void placeLocalPlayer(int seatId);
    void moveSeats(int ownSeatId);
    void onUserSitUp(const UserPtr& user);
    void onGameError(const RoomError& error);
    static void onShowLoading();
    static void onHideLoading();
    void onGameStart();
    void cleanTable();
    void setShowNextGameView(bool isShow);

    // The deal and the turns: TexasRoomSceneUI_turn.cpp
    void onKeySeatInfo();
    void onDealCard(const std::vector<int>& seatList);
    void doDealAnim(int seatId, int count);
    void hideHandCard();
    void onStartChipin(const UserPtr& user);
    void hideActionLights();
    void openPanel();
    void onBetMoney(const BetRequest& bet);
    void onCloseController();

    // The public cards: TexasRoomSceneUI_board.cpp
    Poker& setCommonCard(int index, CardByte card);
    void dealCommonCard(int index, const PublicCardDeal& deal);
    void onShowFlop(const PublicCardDeal& deal);
    void showCommonCard(int index, const PublicCardDeal& deal);
    void flyToBoard(int index, Callback<void()> onLanding);
    TeaxsAnimObject* makeFlip(int index);
    void revealCommonCards(int first, int last);
    void onShowCardTypeTip();
    void onHideCardTypeTip();

    // Bets and pots: TexasRoomSceneUI_bets.cpp
    void onUserAction(const UserAction& action);
    void onUserFoldAction(Player& seat, const UserPtr& user);
    void onUserChipAction(Player& seat, const UserPtr& user, const UserAction& action);
    void onRoundEnd(const RoundEnd& round);
    std::pair<Player*, int64_t> findUncalledBet(const PrizePool& pots) const;
    TeaxsAnimObject* makeFlightToPot(Player& seat, int64_t money);
    /// A seat's player and his chips as the server last told them.
    struct ChipsBefore {
        UserPtr user;
        int64_t money = 0;
    };
    TeaxsAnimObject* makeFlightBack(Player& seat, int64_t money, const ChipsBefore& before);
    void onShowPools(const PrizePool& amounts);
    void onShowPoolsMoney();
    /// The keys of the effects that a hand may play: the deal, the cards, the chips, the panel's and the
    /// players' voices.
    static std::vector<std::string> soundsOfAHand();

    // The payout: TexasRoomSceneUI_payout.cpp
    void playWinAnim(PotAward award);
    TeaxsAnimObject* makePayoutFlight(Counter& pot, const PotWinner& winner, int64_t share, int64_t rest);
    void markWinner(int seatId, bool isWinner);
    void showWinFigure(Point position, int64_t share, bool isSmall);
    TeaxsAnimObject* makeWinEffect(const PotWinner& winner);
    /// The local player's own win, over the whole room; without a hand type when he showed no cards.
    TeaxsAnimObject* onShowUserWin(std::optional<HandType> handType);
    /// The glow on another winner's seat.
    TeaxsAnimObject* showOtherWinAnim(Player* player);

    // What the next moments of a hand show, decoded ahead: TexasRoomSceneUI_ahead.cpp
    /// At the start of a hand: the betting panel, when the local player is dealt in, and the flop.
    void decodeAheadOfHand();
    /// Once the board holds so many cards: the next one, or after the river the showdown.
    void decodeAheadOfBoard(int cardsShown);
    /// As a pot is awarded: its payout.
    void decodeAheadOfAward(const PotAward& award);
    void letGoOfHand();
    /// Decodes the effects that a hand plays on a thread, unless effects are paused.
    static void loadSoundsOfAHand();

    // The menu, the dialogs and the dealer's tip: TexasRoomSceneUI_menu.cpp
    void onRoomMenuClick(RoomMenuIndex index);
    void startTutorial();
    void showExitGameDialog();
    void showStandDialog();
    void confirmIfInHand(std::string_view message, std::string_view heldSeatMessage, std::string_view button,
        Callback<void()> action);
    void onShowTipDialog(TVDialogData data);
    void hideAllDialog();
    /// The room's dialogs that the betting panel put away show again.
    void reShowDialog() { setDialogsVisible(true); }
    void setDialogsVisible(bool visible);
    static void onHideRoomMenu();
    void playKiss(Point tipper);
    void onPlayHeart(Point tipper);

    // The discs and hints: TexasRoomSceneUI_discs.cpp
    void onUserClickSitDownButton(const FocusParam& param);
    Controller* addCornerDisc(std::string_view centreKey);
    void onChangeRoomDiscClick(DiscKey key);
    void hideLeaveController();
    void onShowQuickTips();
    void onQuickClick(const QuickButtonInfo& choices, bool isEnter);
    void onQuickBackClick();
    static void onHideQuickPop();

    Ref<TexasRoomScene> mDelegate;
    Ref<Node> m_root;
    Ref<Image> m_girl;
    Ref<Image> m_girlFeeImg;
    Ref<Text> m_poolsMoneyTxt;
    Ref<Text> m_blindTxt;
    Ref<DrawingBase> m_chipsPoolView;
    Ref<DrawingBase> m_addView;
    Ref<DrawingBase> m_actionlightView;
    Ref<DrawingBase> m_animView;
    Ref<DrawingBase> m_handView;
    Ref<DrawingBase> m_nextGameView;
    Ref<StatusBarEn> mBar;

    /// The main pot first.
    std::vector<Ref<Counter>> m_poolCounters;
    /// By seat, the tip and the folded cards in flight beside the queue: one of each at a time, so that a
    /// flood of them from the server cannot fill the screen with flights.
    std::array<Ref<TeaxsAnimObject>, kSeatCount> m_tipFlights;
    std::array<Ref<TeaxsAnimObject>, kSeatCount> m_foldFlights;
    /// By display seat.
    std::vector<Ref<Image>> m_actionLight;
    Ref<Image> m_myActionLight;
    PublicCardViews m_commonCardList;
    /// Where the three cards of the flop wait until they spread.
    Ref<Image> m_flopBack;
    PokerEvaluator m_pokerEval;
    std::array<Ref<Poker>, 2> m_handCards;
    Ref<Image> m_cardTypeBg;
    Ref<Text> m_cardTypeText;
    Ref<ControllerEn> m_controllerEn;
    /// The betting panel's pictures while the local player may still have a turn in this hand.
    PicturesAhead m_panelAhead;
    /// The next public card's, or the showdown's and the payout's.
    PicturesAhead m_boardAhead;
    /// The next hand's blinds and dealt cards, from the first payout on.
    PicturesAhead m_startAhead;

    struct SeatRing {
        int selfEntry = 0;
        int girlFeeEntry = 0;
    };
    /// Absent until the local player is placed.
    std::optional<SeatRing> m_ring;

    Ref<TexasRoomDialog> m_texasRoomDialog;
    Ref<TVDialogBase> m_cardTypeDialog;
    Ref<PlayerInfoDialog> m_playerInfoDialog;
    int m_showPlayerInfoMid = 0;

    Ref<Image> m_sitDownButton;
    Ref<Controller> m_sitDownController;
    Ref<Controller> m_leaveController;
    Ref<DrawingBase> m_girlFeeTips;
    Ref<DrawingBase> m_quickTips;
};

} // namespace gamehall
