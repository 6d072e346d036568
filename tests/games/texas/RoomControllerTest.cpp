#include "games/texas/room/TexasRoomSceneCtr.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/ui/Image.h"
#include "config/ModleConfig.h"
#include "games/texas/TexasManager.h"
#include "games/texas/room/TexasRoomScene.h"
#include "games/texas/room/TexasRoomView.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/socket/TexasSocketCMD.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/voice/VoiceCmd.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/UserInfo.h"
#include "support/Cjk.h"
#include "support/TexasFixture.h"

namespace gamehall {
namespace {

using namespace TexasSocketCMD::S2C;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Notes the controller's calls, and has a row of heads and a heart for the remote.
struct RecordingView : TexasRoomView {
    explicit RecordingView(TexasRoomSceneCtr* ctr)
    {
        for (int seatId = 0; seatId < kSeatCount; ++seatId) {
            targets.push_back(add<Node>());
            targets.back()->setPos(200.0 * seatId, 100);
        }
        targets.push_back(heart);
        firstEntry = g_KeyManager->autoBind(targets, ctr, &TexasRoomSceneCtr::onKeyHandlerEvent);
    }

    void onKeyDownBack() override { calls.push_back("back"); }
    void onShowRoomMenu() override { calls.push_back("menu"); }
    void showSelfHandCard() override { calls.push_back("hole cards"); }
    void onHideSitDownController() override {}
    void onHideController() override { calls.push_back("hide panel"); }
    void onEndGame() override { calls.push_back("end"); }
    void onFeeGirl(const DealerTip& tip) override { lastTip = tip; }
    void onAutoBuyChips(const AutoBuyChips&) override {}
    void showBuyChipsDialog(const BuyChipsLimits& limits) override { buyLimits = limits; }
    bool showPlayerInfoDialog(int mid) override { return std::exchange(shownMid, mid) != mid; }
    void updatePlayerInfoDialog(const UserPtr& user) override
    {
        calls.push_back("info " + user->getNickName());
    }
    void changeSelect(RoomFocus) override { calls.push_back("own seat"); }
    std::optional<int> getSeatIdOfHead(const DrawingBase& node) const override
    {
        const auto place = std::ranges::find(targets, &node) - targets.begin();
        return place < kSeatCount ? std::optional<int>(place) : std::nullopt;
    }
    Image* getHeart() const override { return heart; }
    DrawingBase* getAddView() const override { return layer; }
    DrawingBase* getBarFocus() const override { return layer; }
    void refreshBarFocus(MoveEffectAnim*) override { calls.push_back("bar"); }

    Ref<Image> heart = add<Image>("games/texas/room/fee/feeNormal.png");
    Ref<Node> layer = add<Node>();
    std::vector<DrawingBase*> targets;
    int firstEntry = 0;
    std::vector<std::string> calls;
    DealerTip lastTip;
    std::optional<BuyChipsLimits> buyLimits;
    int shownMid = 0;
};

struct RecordingScene : TexasRoomScene {
    using TexasRoomScene::TexasRoomScene;
    TexasRoomView* createUI() override { return create<RecordingView>(getCtr()); }
};

RoomPlayer player(int mid, int seatId)
{
    return {.mid = mid, .seatId = seatId, .userInfo = R"({"nick": "Ann"})", .totalMoney = 5000, .money = 400};
}

/// The local player sits on seat 2 with 1,000 chips; players 10, 13 and 15 sit on seats 0, 3 and 5.
RoomSnapshot snapshot()
{
    return {.maxCount = kSeatCount,
        .roomBigMoney = 2001,
        .seatId = 2,
        .totalMoney = 10'000,
        .money = 1000,
        .playerInfo = {player(10, 0), player(13, 3), player(15, 5)},
        .keySeats = {.smallMoney = 50}};
}

template <class... Message>
bool hear(const EventId<Message...>& id, const std::type_identity_t<Message>&... message)
{
    return events().dispatch(id, message...);
}

struct RoomController : TexasFixture {
    RoomController()
    {
        g_Director->registerScene<RecordingScene>(Scenes::Texas::Room);
        g_Director->replaceScene(Scenes::Texas::Room);
        hear(ROOM_LOGIN_SUCCESS, snapshot());
        sentHex();
    }

    static TexasRoomScene& scene() { return dynamic_cast<TexasRoomScene&>(*g_Director->getRunningScene()); }
    static TexasRoomSceneCtr& ctr() { return *scene().getCtr(); }
    static RecordingView& view() { return dynamic_cast<RecordingView&>(*scene().getUI()); }
    static Table& table() { return Table::getInstance(); }
    static void setOwnChips(int64_t chips, int64_t round = 0)
    {
        table().getUserSelf()->init({.money = chips, .roundMoney = round});
    }
    static void startHand(std::initializer_list<int> seats)
    {
        HandStart hand;
        for (const int seatId : seats)
            hand.playerInfo.push_back({.seatId = seatId, .totalMoney = 5000, .money = 400});
        hear(BROADCAST_GAME_START, hand);
    }
    static void focus(int target) { g_KeyManager->setCurEntry(view().firstEntry + target); }
    bool toasts(std::string_view key) { return shows(g_Language->get(key)); }
};

TEST_F(RoomController, EntersTheLevelOfItsDataOrRejoinsTheTableOfTheLogin)
{
    EXPECT_CALL(hall, requestEnterRoom(ModleConfig::Texas, 3, testing::Field(&RequestOptions::time, 15'000)));
    g_Director->replaceScene(Scenes::Texas::Room, {.level = 3});
    EXPECT_EQ(table().getSitUserNum(), 0);

    const HallLoginResult seated{.gameInfo = {.gameId = ModleConfig::Texas, .roomId = 0x4D2}};
    g_Director->replaceScene(game->getRoomScene(seated));
    EXPECT_THAT(sentHex(), ElementsAre(StartsWith("1001:000004d200000007")));
    EXPECT_TRUE(hear(HallSocketCMD::HALL_LOGIN_SUCCESS, seated));
    EXPECT_THAT(sentHex(), ElementsAre(StartsWith("1001:")));
}

TEST_F(RoomController, ASnapshotSeatsTheOthersThenTurnsTheTableAndSeatsTheLocalPlayer)
{
    g_Director->replaceScene(Scenes::Texas::Room);
    std::vector<std::pair<int, int>> logins;
    events().registerListener(TeaxsEvent->ROOM_USER_LOGIN, &view(),
        [&](const UserPtr& user) { logins.emplace_back(user->getMid(), table().getUISeatId(2)); });
    hear(ROOM_LOGIN_SUCCESS, snapshot());

    EXPECT_THAT(
        logins, ElementsAre(std::pair(10, 2), std::pair(13, 2), std::pair(15, 2), std::pair(kSelf, 0)));
    EXPECT_EQ(table().getSitUser(3)->getNickName(), "Ann");
    EXPECT_EQ(g_UserInfo->getMoney(), 10'000);
    EXPECT_THAT(view().calls, IsEmpty());
    EXPECT_THAT(sentHex(), ElementsAre("2001:"));
}

TEST_F(RoomController, ARejoinFreesTheSeatsOfThoseWhoLeftOrMoved)
{
    const auto logouts = listenTo(TeaxsEvent->ROOM_USER_LOGOUT);
    RoomSnapshot room = snapshot();
    room.playerInfo = {player(10, 0), player(13, 4)};
    room.playFlag = PlayState::PLAY_STATUS;
    room.oneCard = 0x3E;
    hear(ROOM_RECONNECT, room);

    EXPECT_EQ(logouts->size(), 2u);
    EXPECT_FALSE(table().getSitUser(3) || table().getUser(15));
    EXPECT_EQ(table().getSeatIdByMid(13), 4);
    EXPECT_EQ(table().getUserSelf()->getCard1(), 0x3E);
    EXPECT_THAT(view().calls, ElementsAre("hole cards"));
}

TEST_F(RoomController, ARejoinInALaterHandKeepsNothingOfTheEarlierOne)
{
    hear(ROUND_END, {.prizePool = {{1, 300}}});
    hear(DEAL_FLOP, {.cards = {{1, 0x3E}, {2, 0x3D}, {3, 0x3C}}});
    hear(USER_ACTION, {.seatId = 3, .iOptType = BetType::CHIPIN_RAISE, .money = 100, .roundMoney = 50});
    RoomSnapshot room = snapshot();
    room.playerInfo = {player(10, 0)};
    room.playerInfo[0].roundMoney = 20;
    hear(ROOM_RECONNECT, room);

    EXPECT_EQ(table().getRealPoolsMoney(), 20);
    EXPECT_EQ(table().getPublicCard(1), kNoCard);
}

TEST_F(RoomController, RefusalsBecomeRoomErrors)
{
    const auto errors = listenTo(TeaxsEvent->ROOM_GAME_ERROR);
    hear(ROOM_LOGIN_ERROR, {LoginErrorType::ERROR_TABLE_NOT_EXIST});
    hear(ROOM_LOGIN_ERROR, {});
    hear(ROOM_RECONNECT, {.maxCount = 9});
    hear(SIT_FAILED, {SitDownErrorType::ETYPE_USERSIT_NOT_ENOUGH});
    hear(BROADCAST_FEE, {.retCode = FeeBroadcast::Result::TooFewCoins});
    hear(LEAVESEAT, {.ret = 1});
    hear(LEAVESEAT, {.mid = kSelf});
    hear(LEAVESEAT, {.ret = 0});
    hear(LEAVESEAT, {.ret = 0, .action = LeaveSeatAction::Hold});

    const std::pair<std::string_view, bool> expected[] = {{"texas_room_login_erro06", true},
        {"texas_room_login_erro01", true}, {"texas_data_error", true}, {"texas_sit_failed_erro01", false},
        {"texas_dashang_tips02", false}, {"texas_saveSeat_failed", false}, {"texas_saveSeat_failed", false},
        {"texas_saveSeat_sever_erro", false}};
    ASSERT_EQ(errors->size(), std::size(expected));
    for (size_t i = 0; const auto& [key, needExit] : expected) {
        EXPECT_EQ(errors->at(i).str, g_Language->get(key));
        EXPECT_EQ(errors->at(i++).needExit, needExit) << key;
    }
    EXPECT_EQ(errors->at(3).msg, g_Language->get("texas_sit_failed_erro04"));
    // A server that refuses may hold the player at a table all the same, and so may the table of nine: each
    // must let them go.
    EXPECT_THAT(sentHex(), ElementsAre("1002:", "1002:", "1002:"));
    EXPECT_EQ(table().getMaxCount(), kSeatCount);
}

TEST_F(RoomController, StandingUpIsHeardOnTheOldSeatAndSittingDownTurnsTheTable)
{
    int heardSeat = kNoSeat;
    events().registerListener(
        TeaxsEvent->ROOM_USER_STAND, &view(), [&](const UserPtr& user) { heardSeat = user->getSeatId(); });
    hear(BROADCAST_USER_STAND, {.seatId = 2});
    EXPECT_EQ(heardSeat, 2);
    EXPECT_EQ(table().getUserSelf()->getSeatId(), kNoSeat);

    hear(SIT_SUCCESS, {.seatId = 9});
    hear(SIT_SUCCESS, {.seatId = 4, .totalMoney = 700, .money = 300});
    EXPECT_EQ(table().getSitUser(4), table().getUserSelf());
    EXPECT_EQ(table().getUISeatId(4), 0);
    EXPECT_EQ(g_UserInfo->getMoney(), 700);
    EXPECT_THAT(sentHex(), ElementsAre("2001:"));
}

TEST_F(RoomController, DealsFromTheSmallBlindOnceTheOwnCardsAreKnown)
{
    const auto deals = listenTo(TeaxsEvent->ROOM_GAME_DEALCARD);
    const std::pair<int, std::vector<int>> cases[] = {
        {3, {3, 5, 0, 2}}, {0, {0, 2, 3, 5}}, {4, {5, 0, 2, 3}}};
    for (const auto& [smallSeatId, order] : cases) {
        deals->clear();
        startHand({5, 0, 77, 3, 2});
        hear(KEY_SEAT_INFO, {.smallSeatId = smallSeatId});
        EXPECT_THAT(*deals, IsEmpty());
        hear(DEAL_PREFLOP, {0x3E, 0x2D});
        EXPECT_THAT(*deals, ElementsAre(order));
    }

    // Neither a held seat nor a player who only watches gets cards.
    hear(LEAVESEAT_BROADCAST, {.mid = 13, .action = LeaveSeatAction::Hold});
    startHand({0, 3, 5});
    hear(KEY_SEAT_INFO, {.smallSeatId = 5, .smallMoney = 50, .bigSeatId = 0, .bigMoney = 100});
    EXPECT_THAT(deals->back(), ElementsAre(5, 0));
    EXPECT_EQ(table().getRealPoolsMoney(), 150);
}

TEST_F(RoomController, WorksOutWhatThePlayerMayDoOnTheirTurn)
{
    using enum ChipinState;
    const auto panels = listenTo(TeaxsEvent->ROOM_GAME_CONTROLLER);
    const struct {
        int64_t chips, round, needCall, minRaise, maxRaise;
        ChipinState state;
    } cases[] = {{0, 0, 0, 0, 0, FoldCheckRaise}, {500, 0, 500, 600, 900, FoldAllIn},
        {1000, 100, 200, 300, 300, FoldCall}, {1000, 0, 100, 1000, 2000, FoldCallAllIn},
        {1000, 100, 100, 1000, 1100, FoldCallRaise}, {1000, 0, 100, 1200, 600, FoldCallRaise}};
    for (const auto& turn : cases) {
        setOwnChips(turn.chips, turn.round);
        hear(START_CHIPIN, {2, turn.needCall, turn.minRaise, turn.maxRaise});
        EXPECT_EQ(table().getChipinState(), turn.state) << turn.minRaise;
    }
    hear(START_CHIPIN, {3, 1, 1, 1});
    EXPECT_EQ(table().getMinNeedRaise(), 600);
    EXPECT_EQ(panels->size(), std::size(cases));
}

TEST_F(RoomController, AnActionCostsCoinsAndShowsAsAllInWhenItTakesTheLastChip)
{
    const auto actions = listenTo(TeaxsEvent->ROOM_USER_ACTION);
    hear(USER_ACTION, {.seatId = 2, .iOptType = BetType::CHIPIN_RAISE, .money = 0, .roundMoney = 1000});
    hear(USER_ACTION, {.seatId = 3, .iOptType = BetType::CHIPIN_FOLD, .money = 0});
    hear(USER_ACTION, {.seatId = 1, .iOptType = BetType::CHIPIN_CALL});
    ASSERT_EQ(actions->size(), 2u);
    EXPECT_EQ(actions->at(0).iOptType, BetType::CHIPIN_ALL_IN);
    EXPECT_EQ(actions->at(1).iOptType, BetType::CHIPIN_FOLD);
    EXPECT_EQ(g_UserInfo->getMoney(), 9000);
    EXPECT_TRUE(table().getSitUser(3)->getIsFold());
}

TEST_F(RoomController, ShowsEachSeatOnceAndPaysThePotsIntoTheModel)
{
    const auto shown = listenTo(TeaxsEvent->ROOM_USER_SHOWCARD);
    const auto awards = listenTo(TeaxsEvent->ROOM_GAME_AWARD);
    hear(DEAL_TURN, {.cards = {{4, 0x35}}});
    EXPECT_EQ(table().getRoomStatus(), RoomStatus::ROOM_TURN_STATUS);
    hear(SHOW_PREFLOP,
        {{{3, 0x02, 0x03, true}, {3, 0x02, 0x03, true}, {5, 0x04, 0x05, false}, {1, 6, 7, true}}});
    EXPECT_THAT(*shown, ElementsAre(table().getSitUser(3)));
    EXPECT_EQ(table().getSitUser(5)->getCard2(), 0x05);

    hear(FINAL_GAME, {.nPot = 1, .winPlay = {{.seatId = 3, .money = 1000}, {.seatId = -4}}});
    hear(FINAL_GAME, {.nPot = kPotCount});
    EXPECT_EQ(table().getSitUser(3)->getTotalMoney(), 5600);
    ASSERT_EQ(awards->size(), 1u);
    EXPECT_EQ(awards->front().winPlay.size(), 1u);
    EXPECT_FALSE(g_DataManager->loadData("TexasData"));

    g_DataManager->saveData("TexasData", {{"other", 1}});
    for (int pot = 0; pot < 4; ++pot)
        hear(FINAL_GAME, {.winPlay = {{.seatId = 2, .money = 1200}}});
    EXPECT_EQ(g_DataManager->loadData("TexasData"), (Json{{"other", 1}, {"isShowGirlFeeTips", 3}}));
    hear(BROADCAST_END_GAME, {.totalMoney = 10'150, .money = 1150});
    EXPECT_EQ(g_UserInfo->getMoney(), 10'150);
    EXPECT_THAT(view().calls, ElementsAre("end"));
}

TEST_F(RoomController, PlayerInformationLeavesTheChipsAlone)
{
    hear(GET_PLAYERINFO, {.uid = 13, .userInfo = R"({"nick": "Bea", "money": 99999})", .winCount = 4});
    hear(GET_PLAYERINFO, {.uid = 99});
    EXPECT_EQ(table().getUser(13)->getBuyMoney(), 400);
    EXPECT_EQ(table().getUser(13)->getWinCount(), 4);
    EXPECT_THAT(view().calls, ElementsAre("info Bea"));
}

TEST_F(RoomController, TipsOneAtATimeAndMoreAfterAWin)
{
    const auto tip = [this](int64_t chips) {
        setOwnChips(chips);
        ctr().onRequestGirlFee();
        ctr().onRequestGirlFee();
        hear(BROADCAST_FEE, {.mid = kSelf, .money = chips, .tipMoney = 1});
        ctr().onRequestGirlFee();
        view().lastTip.callBack();
        return sentHex();
    };
    EXPECT_THAT(tip(100), IsEmpty());
    EXPECT_TRUE(toasts("texas_dashang_tips05"));
    EXPECT_THAT(tip(5000), ElementsAre("2128:00000032"));
    hear(FINAL_GAME, {.winPlay = {{.seatId = 2}}});
    EXPECT_THAT(tip(300), ElementsAre("2128:00000032"));
    EXPECT_THAT(tip(301), ElementsAre("2128:0000012c"));
    startHand({2});
    EXPECT_THAT(tip(301), ElementsAre("2128:00000032"));
}

TEST_F(RoomController, ALostTipBroadcastHoldsTheNextTipOnlyUntilATimeOutOrAReconnect)
{
    setOwnChips(5000);
    const auto tipNow = [this] {
        ctr().onRequestGirlFee();
        return sentHex().size();
    };
    EXPECT_EQ(tipNow(), 1u);
    advance(RequestOptions::kDefaultTime - 100);
    EXPECT_EQ(tipNow(), 0u);
    advance(200);
    EXPECT_EQ(tipNow(), 1u);

    hear(HallSocketCMD::HALL_LOGIN_SUCCESS, {.gameInfo = {.gameId = ModleConfig::Texas, .roomId = 7}});
    sentHex();
    EXPECT_EQ(tipNow(), 1u);
}

TEST_F(RoomController, CountsAHeldSeatDownToZero)
{
    ctr().onRequestLeaveSeat();
    hear(LEAVESEAT_BROADCAST, {.mid = kSelf, .action = LeaveSeatAction::Hold, .remainLeaveTime = 2});
    ctr().onRequestLeaveSeat();
    EXPECT_THAT(sentHex(), ElementsAre("212c:00000001", "212c:00000002"));
    EXPECT_TRUE(shows("Your seat is held for 0 minutes."));

    const auto ticks = listenTo(TeaxsEvent->ROOM_GAME_LEAVE);
    advance(7000);
    ASSERT_EQ(ticks->size(), 2u);
    EXPECT_EQ(ticks->back().remainLeaveTime, 0);
    EXPECT_TRUE(toasts("texas_saveSeat_tips04"));
}

TEST_F(RoomController, TheRoomsRefusalsAndToastsSpeakTheEditionsWords)
{
    const auto errors = listenTo(TeaxsEvent->ROOM_GAME_ERROR);
    ctr().onLuckyMoneyRet({});
    ctr().onLuckyMoneyRet({.ret = 1});
    std::vector<std::string> told;
    for (const auto& error : *errors)
        told.push_back(error.str.value_or(""));
    EXPECT_THAT(told,
        ElementsAre("The red packet event has ended.",
            "You have too few coins to open red packets. Buy some more and try again!"));

    hear(LEAVESEAT_BROADCAST, {.mid = kSelf, .action = LeaveSeatAction::Hold, .remainLeaveTime = 300});
    advance(100);
    EXPECT_TRUE(shows("Your seat is held for 5 minutes."));
    EXPECT_THAT(withCjk(texts()), IsEmpty());
    hear(LEAVESEAT_BROADCAST, {.mid = kSelf, .action = LeaveSeatAction::Hold, .remainLeaveTime = 119});
    advance(7600);
    EXPECT_TRUE(shows("Your seat is held for 1 minute."));
    EXPECT_THAT(withCjk(texts()), IsEmpty());

    User stranger(UserRecord{.mid = 99});
    EXPECT_EQ(stranger.getCity(), "Shenzhen");
    stranger.setCity("Lyon");
    EXPECT_EQ(stranger.getCity(), "Lyon");
}

TEST_F(RoomController, SpokenBetsStayWithinTheTurn)
{
    const auto say = [this](std::string_view type, Json coins = {}) {
        hear(VoiceCmd::GameVoiceHandleVoiceEvent, {{"eventType", type}, {"coins", coins}});
        const auto packets = sentHex();
        return packets.empty() ? "" : packets.front();
    };
    const auto bet = [](int type, int money) { return fmt::format("200c:{:02x}{:016x}", type, money); };
    EXPECT_EQ(say("FOLD"), "");

    setOwnChips(2000, 100);
    hear(START_CHIPIN, {.betSeatId = 2, .betMoney = 150, .smallMoney = 300, .bigMoney = 1000});
    EXPECT_EQ(say("CHECK"), "");
    EXPECT_THAT(view().calls, IsEmpty());
    EXPECT_EQ(say("CALL"), bet(3, 150));
    EXPECT_THAT(view().calls, ElementsAre("hide panel"));
    EXPECT_EQ(say("RAISE", 400), bet(4, 500));
    EXPECT_EQ(say("RAISE"), bet(4, 300));
    EXPECT_EQ(say("RAISE", 1e30), bet(4, 1000));
    EXPECT_EQ(say("ALLIN"), bet(4, 1000));
}

TEST_F(RoomController, LeavesForTheLobbyWithTheSettlementWhenTheServerLetsGo)
{
    ctr().onBack();
    EXPECT_THAT(sentHex(), ElementsAre("1002:"));
    hear(SERVER_GAME_EXIST, {.severId = 5});
    EXPECT_TRUE(g_Director->isRunningScene(Scenes::Texas::Room));

    peer.send(wire::PacketWriter(GAME_OVER_SETTLE.id()).writeInt(kSelf).writeInt64(-40));
    receive(KICK_OUT.id());
    ASSERT_TRUE(g_Director->isRunningScene(Scenes::Texas::Main));
    EXPECT_EQ(typeOf<BlankScene>(g_Director->getRunningScene())->shownSettle.value().changeMoney, -40);
}

TEST_F(RoomController, ChangingTablesOpensAFreshRoomThatHearsTheServer)
{
    EXPECT_CALL(hall, requestEnterRoom(ModleConfig::Texas, 0, testing::_));
    ctr().changeRoom();
    EXPECT_TRUE(g_TexasManager->getIsChangeRoom());
    receive(KICK_OUT.id());
    EXPECT_FALSE(g_TexasManager->getIsChangeRoom());
    EXPECT_EQ(table().getSitUserNum(), 0);
    hear(ROOM_LOGIN_SUCCESS, snapshot());
    EXPECT_EQ(table().getSitUserNum(), 4);
}

TEST_F(RoomController, ALoginThatNamesNoTableLeadsToTheHall)
{
    EXPECT_FALSE(hear(HallSocketCMD::HALL_LOGIN_SUCCESS, {}));
    advance(150);
    EXPECT_TRUE(g_Director->isRunningScene(Scenes::HallScene));
    EXPECT_TRUE(toasts("texas_check_net"));
    EXPECT_THAT(sentHex(), IsEmpty());
}

TEST_F(RoomController, OnlyTheLastOfSeveralGlidesLightsItsSeat)
{
    std::vector<int> lit;
    events().registerListener(TeaxsEvent->ROOM_GAME_SELECTUSER, &view(), [&](const SeatSelection& selection) {
        if (selection.show)
            lit.push_back(selection.seatId);
    });
    focus(0);
    press(kRightKey);
    press(kRightKey);
    EXPECT_THAT(lit, ElementsAre(0));
    runFrames(45);
    EXPECT_THAT(lit, ElementsAre(0, 2));

    // The status bar lies above the left heads only.
    for (const int seatId : {3, 2}) {
        EXPECT_THAT(view().calls, IsEmpty());
        focus(seatId);
        press(kUpKey);
        runFrames(45);
    }
    press(kBackKey);
    press(kMenuKey);
    EXPECT_THAT(view().calls, ElementsAre("bar", "back", "menu"));
}

TEST_F(RoomController, EnterAsksAboutAPlayerOnceBuysInOnAnEmptySeatOrTips)
{
    for (const int target : {3, 3, 1, kSeatCount}) {
        focus(target);
        press(kEnterKey);
    }
    EXPECT_THAT(sentHex(), ElementsAre("212a:0000000d", "2128:00000032"));
    EXPECT_FALSE(view().buyLimits);

    hear(BROADCAST_USER_STAND, {.seatId = 2});
    focus(1);
    press(kEnterKey);
    EXPECT_EQ(view().buyLimits, (BuyChipsLimits{100, 2001, 1000}));
}

// A player record counts as seated only on a seat: someone who comes back to the table standing must be able
// to buy in on an empty seat, and has no seat to hold.
TEST_F(RoomController, APlayerWhoComesBackStandingBuysInAndHoldsNoSeat)
{
    RoomSnapshot room = snapshot();
    room.seatId = kNoSeat;
    hear(ROOM_RECONNECT, room);
    sentHex();

    focus(1);
    press(kEnterKey);
    EXPECT_EQ(view().buyLimits, (BuyChipsLimits{100, 2001, 1000}));
    ctr().onRequestLeaveSeat();
    EXPECT_THAT(sentHex(), IsEmpty());
    EXPECT_TRUE(toasts("texas_saveSeat_tips03"));
}

TEST_F(RoomController, TheDiscDialsARaiseInBigBlindsAndBetsIt)
{
    const auto discs = listenTo(TeaxsEvent->ROOM_GAME_RECONTROLLER);
    setOwnChips(1000, 50);
    ctr().setButtonData({.user = table().getUserSelf(),
        .minNeedRaise = 250,
        .maxNeedRaise = 400,
        .needCall = 50,
        .raseMoney = 50});
    std::vector<std::string> dialled;
    for (const DiscKey key : {DiscKey::Up, DiscKey::Down, DiscKey::Up, DiscKey::Up, DiscKey::Up}) {
        ctr().onControllerClick(key);
        dialled.push_back(discs->back().centre.value().text2);
    }
    EXPECT_THAT(dialled, ElementsAre("250", "50", "250", "350", "400"));
    EXPECT_FALSE(discs->back().arrows.front().enable);
    ctr().onControllerClick(DiscKey::Centre);
    EXPECT_THAT(sentHex(), ElementsAre("200c:0400000000000001c2"));

    table().setPoolById(1, 601);
    const QuickButtonInfo quick = ctr().getQuickButtonInfo();
    EXPECT_THAT(quick.money, ElementsAre(251, 551, 1000));
    EXPECT_EQ(quick.index, 1);
}

} // namespace
} // namespace gamehall
