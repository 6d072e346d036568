#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "config/KeysConfig.h"
#include "games/texas/config/DialogConfig.h"
#include "games/texas/config/KeysConfig.h"
#include "games/texas/room/TexasRoomScene.h"
#include "games/texas/room/TexasRoomSceneCtr.h"
#include "games/texas/room/TexasRoomSceneUI.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/poker/Poker.h"
#include "games/texas/room/subView/Controller.h"
#include "games/texas/room/subView/Counter.h"
#include "games/texas/room/subView/Player.h"
#include "games/texas/socket/TexasSocketCMD.h"
#include "support/Cards.h"
#include "support/Cjk.h"
#include "support/Footprint.h"
#include "support/TexasFixture.h"

namespace gamehall {
namespace {

using namespace TexasSocketCMD::S2C;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr int kHeart = 99;
constexpr auto kReady = "2001:";

/// Notes where the focus goes, and can bet with the button disc in place of the panel.
struct DerivedView : TexasRoomSceneUI {
    using TexasRoomSceneUI::m_playerList;
    using TexasRoomSceneUI::TexasRoomSceneUI;

    void onKeyHandlerEvent(const FocusParam& param) override
    {
        if (param.event == KOnFocus)
            focus = getSeatIdOfHead(*param.view<DrawingBase>()).value_or(kHeart);
        TexasRoomSceneUI::onKeyHandlerEvent(param);
    }
    void onShowController(const DiscButtons& buttons) override
    {
        if (usesDisc)
            m_controller = add<Controller>();
        else
            TexasRoomSceneUI::onShowController(buttons);
    }

    int focus = kNoSeat;
    bool usesDisc = false;
};

struct DerivedScene : TexasRoomScene {
    using TexasRoomScene::TexasRoomScene;
    TexasRoomView* createUI() override { return create<DerivedView>(this); }
};

template <class Message>
void hear(const EventId<Message>& id, const std::type_identity_t<Message>& message)
{
    events().dispatch(id, message);
}

PublicCards board(std::string_view cards)
{
    PublicCards board;
    for (const CardByte card : test::cards(cards))
        board.emplace(board.size() + 1, card);
    return board;
}

/// The local player and the players 10 and 13, on the seats 0 and 3, all in the hand.
RoomSnapshot snapshot(int ownSeat = 2)
{
    RoomSnapshot room{.maxCount = kSeatCount,
        .roomStatus = RoomStatus::ROOM_PREFOLD_STATUS,
        .roomBigMoney = 2000,
        .seatId = ownSeat,
        .playFlag = PlayState::PLAY_STATUS,
        .totalMoney = 10'000,
        .money = 1000,
        .oneCard = makeCard(kAce, kSpades),
        .twoCard = makeCard(kAce, kHearts),
        .keySeats = {.smallMoney = 25}};
    for (const int seatId : {0, 3})
        room.playerInfo.push_back(
            {.mid = 10 + seatId, .seatId = seatId, .playFlag = room.playFlag, .money = 400});
    return room;
}

/// The real view and controller. Leaving the room must leave nothing behind, whatever is playing.
struct RoomView : TexasFixture {
    RoomView() { g_Director->registerScene<DerivedScene>(Scenes::Texas::Room); }
    ~RoomView() override
    {
        g_Director->replaceScene(Scenes::HallScene);
        runFrames();
        EXPECT_EQ(footprint().at("missing assets"), 0U);
        EXPECT_EQ(footprint().at("props"), m_before.at("props"));
        EXPECT_EQ(footprint().at("listeners"), m_before.at("listeners"));
        EXPECT_EQ(g_KeyManager->getCurEntry(), 0);
    }

    void enter(const RoomSnapshot& room = snapshot())
    {
        g_Director->replaceScene(Scenes::Texas::Room);
        hear(ROOM_LOGIN_SUCCESS, room);
        advance(900);
        sentHex();
    }
    static TexasRoomScene& scene() { return dynamic_cast<TexasRoomScene&>(*g_Director->getRunningScene()); }
    static DerivedView& view() { return dynamic_cast<DerivedView&>(*scene().getUI()); }
    static void startTurn()
    {
        hear(START_CHIPIN, {.betSeatId = 2, .betMoney = 50, .smallMoney = 100, .bigMoney = 400});
    }
    static void keepQueueBusy()
    {
        hear(USER_ACTION, {.seatId = 0, .iOptType = BetType::CHIPIN_CALL, .betMoney = 50, .money = 350});
    }
    /// The cards that show within the subtree.
    static int shownCards(const DrawingBase& node)
    {
        if (!node.getVisible())
            return 0;
        int cards = dynamic_cast<const Poker*>(&node) ? 1 : 0;
        for (const DrawingBase* child : node.getChildren())
            cards += shownCards(*child);
        return cards;
    }
    static auto cardsOnTheBoard()
    {
        return std::ranges::count_if(view().getAddView()->getChildren(),
            [](DrawingBase* node) { return typeOf<Poker>(node) && node->getVisible(); });
    }

    std::vector<int> walk(int key, int steps)
    {
        std::vector<int> visited;
        while (std::ssize(visited) < steps) {
            press(key);
            advance(350);
            visited.push_back(view().focus);
        }
        return visited;
    }

private:
    std::map<std::string, size_t> m_before = footprint();
};

TEST_F(RoomView, TheSeatsAndTheRingTurnWithEachPlacement)
{
    enter(snapshot(4));
    EXPECT_TRUE(shows("Blinds: 25/50"));
    EXPECT_EQ(view().m_playerList[4]->getPos(), (Point{590, 575}));
    EXPECT_EQ(view().m_playerList[5]->getPos(), (Point{28, 332}));
    EXPECT_THAT(walk(kRightKey, 7), ElementsAre(5, 0, 1, kHeart, 2, 3, 4));

    hear(BROADCAST_USER_STAND, {.seatId = 4});
    hear(SIT_SUCCESS, {.seatId = 1, .totalMoney = 10'000, .money = 500});
    advance(900);
    EXPECT_EQ(view().m_playerList[1]->getPos(), (Point{590, 575}));
    EXPECT_EQ(view().focus, 1);
    EXPECT_THAT(walk(kUpKey, 1), ElementsAre(kHeart));
    EXPECT_THAT(walk(kLeftKey, 1), ElementsAre(4));

    enter(snapshot(kNoSeat));
    EXPECT_EQ(view().focus, 0);
}

TEST_F(RoomView, TheStatusBarWrapsAroundAndGivesTheFocusBack)
{
    enter();
    walk(kRightKey, 1);
    advance(1000);
    walk(kUpKey, 1);
    ASSERT_EQ(g_KeyManager->getCurEntry(), HallKeys::kStatusBar);
    walk(kLeftKey, 1);
    walk(kEnterKey, 1);
    EXPECT_TRUE(shows("Royal Flush"));

    walk(kBackKey, 1);
    EXPECT_EQ(g_KeyManager->getCurEntry(), HallKeys::kStatusBar);
    view().focus = kNoSeat;
    EXPECT_THAT(walk(kDownKey, 1), ElementsAre(3));
}

TEST_F(RoomView, TheReadyRequestFollowsTheLastPayoutAlsoWhenTheQueueIsBusy)
{
    enter();
    keepQueueBusy();
    hear(FINAL_GAME, {.nPot = 2, .poolMoney = 100});
    hear(FINAL_GAME, {.nPot = 1, .poolMoney = 100, .winPlay = {{.seatId = 3, .money = 777}}});
    hear(FINAL_GAME,
        {.poolMoney = 24'690, .winPlay = {{.seatId = 0, .money = 888}, {.seatId = 5, .money = 999}}});
    hear(BROADCAST_END_GAME, {.totalMoney = 10'000, .money = 1000});

    advance(1000);
    EXPECT_TRUE(shows("777"));
    EXPECT_FALSE(shows("888"));
    advance(2000);
    EXPECT_TRUE(shows("888"));
    EXPECT_THAT(sentHex(), IsEmpty());
    advance(1000);
    EXPECT_THAT(sentHex(), ElementsAre(kReady));
}

TEST_F(RoomView, APlayerWhoWentBrokeInTheShowdownStandsUpAndTheWinnersHandStays)
{
    enter();
    events().dispatch(TeaxsEvent->ROOM_GAME_PUBLICCARD, {.cards = board("7c 7d 2s 9h Kd")});
    const auto cards = [](wire::PacketWriter& packet, std::string_view text) -> wire::PacketWriter& {
        for (const CardByte card : test::cards(text))
            packet.writeByte(card);
        return packet;
    };
    wire::PacketWriter shown(SHOW_PREFLOP.id());
    shown.writeByte(2).writeInt(0);
    cards(shown, "Ks 4d").writeByte(1).writeInt(3);
    peer.send(cards(shown, "7h Qc").writeByte(1));
    wire::PacketWriter pot(FINAL_GAME.id());
    pot.writeByte(0).writeInt64(800).writeByte(2).writeByte(1).writeInt(3).writeInt64(1200);
    cards(pot, "7h Qc").writeByte(static_cast<int>(HandType::ETYPE_THREE_KIND));
    peer.send(cards(pot, "7h 7c 7d Kd Qc"));
    peer.send(
        wire::PacketWriter(BROADCAST_END_GAME.id()).writeInt(1).writeInt(1).writeInt64(10'000).writeInt64(0));
    // Seat 0 lost its last chips, and the dealer stands it up at once.
    peer.send(wire::PacketWriter(BROADCAST_USER_STAND.id()).writeInt(0).writeInt64(0));
    advance(6000);

    const auto& seats = view().m_playerList;
    EXPECT_TRUE(shows("Three of a kind"));
    EXPECT_EQ(shownCards(*seats[3]), 2);
    EXPECT_FALSE(seats[0]->getPlayerView()->getVisible());
}

size_t imagesIn(DrawingBase& node)
{
    size_t count = 0;
    for (DrawingBase* child : node.getChildren())
        count += (typeOf<Image>(child) ? 1 : 0) + imagesIn(*child);
    return count;
}

/// The main pot first.
Counter& pot(size_t index)
{
    return *typeOf<Counter>(RoomView::view().getChildByName2("chipsPoolView")->getChildren().at(index));
}

TEST_F(RoomView, AnUncalledBetThatTheServerGivesBackFliesHomeAndOneThatItPaysAsAPotStays)
{
    // Seat 0 calls 50 and seat 3 raises to 300, which nobody calls.
    const std::pair<PrizePool, std::string_view> cases[] = {
        {{{1, 100}}, "370"},
        {{{1, 100}, {2, 250}}, "120"},
    };
    for (const auto& [pots, chipsOfTheRaiser] : cases) {
        enter();
        hear(USER_ACTION,
            {.seatId = 0, .iOptType = BetType::CHIPIN_CALL, .betMoney = 50, .money = 350, .roundMoney = 50});
        hear(USER_ACTION,
            {.seatId = 3,
                .iOptType = BetType::CHIPIN_RAISE,
                .betMoney = 300,
                .money = 120,
                .roundMoney = 300});
        hear(ROUND_END, {.nPot = static_cast<int>(pots.size()) - 1, .prizePool = pots});
        advance(2000);
        EXPECT_EQ(pot(0).getAmount(), 100);
        EXPECT_EQ(pot(1).getAmount(), pots.size() > 1 ? 250 : 0);
        EXPECT_TRUE(shows(chipsOfTheRaiser)) << chipsOfTheRaiser;
        EXPECT_EQ(shows("370"), pots.size() == 1);
        EXPECT_EQ(Table::getInstance().getSitUser(3)->getBuyMoney(), pots.size() == 1 ? 370 : 120);
    }
}

TEST_F(RoomView, TheServersChipsStandWhenItsPayoutComesBeforeTheBetHasFlownHome)
{
    // Seat 0 calls 50 and folds to seat 3's raise to 300; seat 3 gets 250 back and wins the pot of 100, and
    // the server says so before the bets have gathered.
    enter();
    hear(USER_ACTION,
        {.seatId = 0, .iOptType = BetType::CHIPIN_CALL, .betMoney = 50, .money = 350, .roundMoney = 50});
    hear(USER_ACTION,
        {.seatId = 3, .iOptType = BetType::CHIPIN_RAISE, .betMoney = 300, .money = 120, .roundMoney = 300});
    hear(USER_ACTION, {.seatId = 0, .iOptType = BetType::CHIPIN_FOLD, .money = 350, .roundMoney = 50});
    advance(600);
    EXPECT_TRUE(shows("Pot: 350"));
    hear(ROUND_END, {.prizePool = {{1, 100}}});
    hear(FINAL_GAME, {.poolMoney = 100, .playCard = 1, .winPlay = {{.seatId = 3, .money = 470}}});
    // The first moment at which something else shows, or the model holds something else.
    std::optional<int> wrongChips;
    std::optional<int> wrongPot;
    bool isPotShown = false;
    for (int ms = 0; ms < 6000; ms += 50) {
        advance(50);
        if (!wrongChips && (shows("720") || Table::getInstance().getSitUser(3)->getBuyMoney() != 470))
            wrongChips = ms;
        // Once the bets have gathered, the text follows what is in the pot.
        if (pot(0).getAmount() == 100) {
            isPotShown = true;
            if (!wrongPot && !shows("Pot: 100"))
                wrongPot = ms;
        }
    }
    EXPECT_EQ(wrongChips, std::nullopt);
    EXPECT_EQ(wrongPot, std::nullopt);
    EXPECT_TRUE(isPotShown);
    EXPECT_TRUE(shows("470"));
    EXPECT_TRUE(shows("Pot: 100"));
}

TEST_F(RoomView, APotStandsInUpToFiveStacksOfTen)
{
    enter();
    // Four chips of 10000, nine of 1000, one of 500, four of 100, nine of 10, one of 5 and four of 1.
    hear(ROUND_END, {.prizePool = {{1, 49'999}}});
    advance(2000);
    // The label's background is the one picture beside the chips.
    EXPECT_EQ(imagesIn(pot(0)), 32U + 1);
    hear(ROUND_END, {.prizePool = {{1, 990'000}}});
    advance(2000);
    EXPECT_EQ(imagesIn(pot(0)), 50U + 1);
}

/// Five pots as high as they go: each stands as a pile of its own, and the dealer's hands and deck stay in
/// sight.
TEST_F(RoomView, FullPotsStandApartAndLeaveTheDealersHandsInSight)
{
    enter();
    // A shadow only darkens what lies under it.
    const auto brightens = [](platform::Pixel with, platform::Pixel without) {
        return std::max({with.r - without.r, with.g - without.g, with.b - without.b}) > 60;
    };
    const platform::Bitmap bare = pixels();
    auto& girl = *view().getChildByName2("girl");
    girl.setVisible(false);
    const platform::Bitmap withoutDealer = pixels();
    girl.setVisible(true);
    hear(ROUND_END,
        {.nPot = 4, .prizePool = {{1, 990'000}, {2, 990'000}, {3, 990'000}, {4, 990'000}, {5, 990'000}}});
    advance(2000);
    const platform::Bitmap full = pixels();

    // Her figure, not the shadow that she casts on the felt, which the chips in front of her may hide.
    int coveredOfHer = 0;
    for (int y = 75; y < 75 + 179; ++y) {
        for (int x = 556; x < 556 + 169; ++x)
            coveredOfHer +=
                brightens(bare.at(x, y), withoutDealer.at(x, y)) && full.at(x, y) != bare.at(x, y);
    }
    EXPECT_EQ(coveredOfHer, 0);

    // Between two neighbouring pots, some column of the table is left as it was.
    const int centres[] = {449, 530, 625, 743, 824};
    for (size_t i = 0; i + 1 < std::size(centres); ++i) {
        bool isApart = false;
        for (int x = centres[i]; x < centres[i + 1] && !isApart; ++x) {
            isApart = true;
            for (int y = 200; y < 320; ++y)
                isApart = isApart && full.at(x, y) == bare.at(x, y);
        }
        EXPECT_TRUE(isApart) << centres[i];
    }
}

TEST_F(RoomView, TheDealerTipsAmountReadsWhereItCrossesThePot)
{
    const auto placeOf = [this](std::string_view amount) -> std::optional<Rect> {
        for (const platform::VisibleText& text : services().renderer().visibleTexts()) {
            if (text.text == amount)
                return text.bounds;
        }
        return std::nullopt;
    };
    // The tip flies from the player's chips up to the dealer, over the main pot's label.
    std::vector<std::vector<platform::Pixel>> seen;
    for (const int64_t potAmount : {40, 0}) {
        enter();
        hear(ROUND_END, {.prizePool = {{1, potAmount}}});
        advance(1500);
        hear(BROADCAST_FEE, {.mid = kSelf, .money = 990, .tipMoney = 10});
        advance(1250);
        const platform::Bitmap screen = pixels();
        const std::optional<Rect> tip = placeOf("10");
        ASSERT_TRUE(tip);
        if (potAmount > 0) {
            const std::optional<Rect> label = placeOf("40");
            ASSERT_TRUE(label);
            EXPECT_LT(std::abs(label->y - tip->y), tip->height / 2);
        }
        auto& area = seen.emplace_back();
        for (int y = static_cast<int>(tip->y) + 2; y < tip->y + tip->height - 2; ++y) {
            for (int x = static_cast<int>(tip->x) - 12; x < tip->x + tip->width + 12; ++x)
                area.push_back(screen.at(x, y));
        }
    }
    EXPECT_TRUE(seen[0] == seen[1]) << "the pot's label shows through the tip's";
}

TEST_F(RoomView, TheBoardShowsOnlyOnceItsCardsHaveTurned)
{
    enter();
    hear(DEAL_FLOP, {.cards = board("Ac Kd 2s")});
    advance(600);
    EXPECT_EQ(cardsOnTheBoard(), 0);
    advance(200);
    EXPECT_EQ(cardsOnTheBoard(), 3);
    EXPECT_TRUE(shows("Three of a kind"));

    events().dispatch(TeaxsEvent->ROOM_GAME_PUBLICCARD, {.cards = board("Ac Kd 2s Ks 9d")});
    EXPECT_EQ(cardsOnTheBoard(), 5);
    EXPECT_TRUE(shows("Full house"));
    hear(BROADCAST_GAME_START, {});
    EXPECT_EQ(cardsOnTheBoard(), 0);
}

TEST_F(RoomView, ARejoinShowsTheHandThatIsRunningNowAndKeepsTheTurnsKeys)
{
    enter();
    events().dispatch(TeaxsEvent->ROOM_GAME_PUBLICCARD, {.cards = board("Ac Kd 2s Ks 9d")});
    hear(ROUND_END, {.prizePool = {{1, 333}}});
    advance(600);
    keepQueueBusy();

    RoomSnapshot room = snapshot();
    room.keySeats = {.smallSeatId = 2, .smallMoney = 25, .bigSeatId = 3, .bigMoney = 50};
    room.publicCard = board("3c 7d Js");
    room.prizePool = PrizePool{{1, 444}};
    room.playerInfo[1].roundMoney = 60;
    hear(ROOM_RECONNECT, room);
    startTurn();
    advance(400);

    EXPECT_EQ(cardsOnTheBoard(), 3);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"One pair", "444", "Pot: 504"}));
    EXPECT_FALSE(shows("333"));
    EXPECT_EQ(view().m_playerList[2]->m_chips->getAmount(), 0);
    EXPECT_EQ(view().m_playerList[3]->m_chips->getAmount(), 60);
    EXPECT_EQ(g_KeyManager->getCurEntry(), TexasKeys::kCheckOrCall);
}

TEST_F(RoomView, AnErrorShowsADialogOrLeavesTheRoom)
{
    g_Director->replaceScene(Scenes::Texas::Room);
    EXPECT_TRUE(g_DialogManager->getDialog(DialogConfig::Texas::LoadingView));
    hear(ROOM_LOGIN_ERROR, {LoginErrorType::ERROR_TABLE_MAX_COUNT});
    EXPECT_TRUE(typeOf<BlankScene>(g_Director->getRunningScene()));
    EXPECT_FALSE(g_DialogManager->getCurDialog());
    EXPECT_TRUE(shows("This table is full."));

    enter();
    hear(SIT_FAILED, {SitDownErrorType::ETYPE_USERSIT_UNAVAIL});
    advance(300);
    EXPECT_TRUE(shows("Someone has just taken that seat."));
    startTurn();
    EXPECT_FALSE(shows("Someone has just taken that seat."));
    walk(kEnterKey, 1);
    EXPECT_TRUE(shows("Someone has just taken that seat."));
    // The toasts outlive the room.
    advance(12'500);
    startTurn();
}

TEST_F(RoomView, LeavingOrStandingUpInAHandAsksFirst)
{
    enter();
    for (const auto& [choice, request] :
        {std::pair(RoomMenuIndex::Lobby, "1002:"), std::pair(RoomMenuIndex::StandUp, "2002:")}) {
        events().dispatch(TeaxsEvent->ROOM_MEUN_SHOW, choice);
        walk(kBackKey, 1);
        events().dispatch(TeaxsEvent->ROOM_MEUN_SHOW, choice);
        EXPECT_THAT(sentHex(), testing::Not(Contains(request)));
        walk(kEnterKey, 1);
        EXPECT_THAT(sentHex(), Contains(request).Times(1));
    }
    hear(USER_ACTION, {.seatId = 2, .iOptType = BetType::CHIPIN_FOLD, .money = 1000});
    walk(kBackKey, 1);
    EXPECT_THAT(sentHex(), ElementsAre("1002:"));
}

TEST_F(RoomView, TheTutorialChoiceWaitsForTheFoldAndThenOnlyLeaves)
{
    enter();
    events().dispatch(TeaxsEvent->ROOM_MEUN_SHOW, RoomMenuIndex::Tutorial);
    EXPECT_THAT(sentHex(), testing::Not(Contains("1002:")));
    advance(100);
    EXPECT_TRUE(shows("The tutorial cannot start during a hand."));
    EXPECT_THAT(withCjk(texts()), testing::IsEmpty());
    // The refusal's toast runs out.
    advance(6500);

    hear(USER_ACTION, {.seatId = 2, .iOptType = BetType::CHIPIN_FOLD, .money = 1000});
    events().dispatch(TeaxsEvent->ROOM_MEUN_SHOW, RoomMenuIndex::Tutorial);
    EXPECT_THAT(sentHex(), Contains("1002:"));
    typeOf<TexasRoomScene>(g_Director->getRunningScene())->getCtr()->onExitGameScene();
    EXPECT_FALSE(g_Director->getRunningScene()->isGameRoom());
}

TEST_F(RoomView, TheControlsThatTheRoomDoesNotOpenStillWork)
{
    enter();
    view().onShowFeeGirlTips();
    advance(100);
    EXPECT_TRUE(showsWords("Press Up , then OK to tip the dealer")
        || showsWords("Press Up, then OK to tip the dealer"));
    EXPECT_THAT(withCjk(texts()), testing::IsEmpty());
    view().onShowSitDownController();
    walk(kEnterKey, 1);
    EXPECT_TRUE(g_DialogManager->getDialog(DialogConfig::Texas::BuyChips));
    walk(kEnterKey, 1);
    EXPECT_THAT(sentHex(), Contains("2003:ffffffff000003e8"));

    view().onShowChangeRoomController();
    EXPECT_FALSE(shows("SitDown"));
    walk(kUpKey, 1);
    EXPECT_THAT(sentHex(), Contains("2128:00000019"));

    enter();
    view().onShowLeaveController();
    walk(kEnterKey, 1);
    EXPECT_THAT(sentHex(), Contains("212c:00000001"));
}

TEST_F(RoomView, ADerivedViewBetsWithTheDiscAndItsQuickRaise)
{
    enter();
    view().usesDisc = true;
    startTurn();
    EXPECT_FALSE(shows("Call 50"));
    events().dispatch(TeaxsEvent->ROOM_GAME_RECONTROLLER, {.arrows = {{true, "More"}}});
    events().dispatch(TeaxsEvent->ROOM_ROOM_QUICKTIP);
    EXPECT_TRUE(shows("More"));
    EXPECT_TRUE(showsWords("Hold Up to raise quickly"));
    EXPECT_THAT(withCjk(texts()), testing::IsEmpty());

    scene().getCtr()->setButtonData({.user = Table::getInstance().getUserSelf(),
        .minNeedRaise = 100,
        .maxNeedRaise = 1000,
        .needCall = 50});
    view().onShowQuickPop();
    EXPECT_FALSE(showsWords("to raise quickly"));
    walk(kEnterKey, 1);
    EXPECT_THAT(sentHex(), Contains(StartsWith("200c:04")));
}

} // namespace
} // namespace gamehall
