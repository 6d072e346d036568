#include "SeatsFixture.h"
#include "VeskEngine/ui/Text.h"
#include "games/texas/room/config/RoomConfig.h"
#include "games/texas/room/subView/Counter.h"

#include <cmath>

namespace gamehall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class SeatView : public SeatsFixture {
protected:
    std::string status(int seatId) { return seats[seatId]->find<Text>("nameTxt")->getText(); }
    bool isGray(int seatId) { return seats[seatId]->getPlayerView()->getColor() != kNoTint; }
    bool has(int seatId, std::string_view node) { return seats[seatId]->find(node)->getVisible(); }
    std::vector<std::string> label(int seatId) { return pictures(seats[seatId]->find("cardType")); }

    void act(int seatId, BetType type)
    {
        events().dispatch(TeaxsEvent->ROOM_USER_ACTION, {.seatId = seatId, .iOptType = type});
    }

    void showCards(const UserPtr& user)
    {
        user->setIsShowCard(true);
        events().dispatch(TeaxsEvent->ROOM_USER_SHOWCARD, user);
        advance(150 + kSlack);
    }

    void win(int seatId, const PublicCardViews& board)
    {
        events().dispatch(TeaxsEvent->ROOM_USER_SHOWWINCARD, {.seatId = seatId, .isShowWinType = true});
        events().dispatch(TeaxsEvent->ROOM_SHOW_WINCARD, {.seatId = seatId, .commCards = board});
    }

    static std::string lifted(const PublicCardViews& board)
    {
        std::string marks;
        for (const Poker* card : board)
            marks += card->m_moveCardAction ? '^' : '.';
        return marks;
    }
};

TEST_F(SeatView, ChipsAreSplitGreedilyUpToTheLimitAndStandAroundTheFirstStack)
{
    Counter& bet = *seats[1]->m_chips;
    using enum Counter::Chip;
    EXPECT_THAT(bet.getStack(12'345),
        ElementsAre(ElementsAre(YELLOW, RED, RED, ORANGE, ORANGE, ORANGE, BLACK, BLACK, BLACK, BLACK),
            ElementsAre(BLUE)));
    EXPECT_EQ(bet.getCoinsMap(350'005), std::vector(30, YELLOW));
    bet.setAmount(350'005);
    EXPECT_TRUE(shows("350005"));
    bet.setAmount(-5);
    EXPECT_THAT(pictures(&bet), IsEmpty());

    const std::pair<int64_t, std::vector<double>> cases[] = {
        {1, {0}}, {2, {-14, 14}}, {4, {-14, -42, 14, 42}}, {5, {0, -56, -28, 28, 56}}};
    for (const auto& [stacks, places] : cases) {
        const auto* pot = room->add<Counter>(CounterOptions{.money = stacks * 100'000});
        std::vector<double> drawn;
        for (const DrawingBase* stack : pot->getChildren().at(0)->getChildren())
            drawn.push_back(stack->getPos().x);
        EXPECT_EQ(drawn, places);
    }
}

TEST(SeatPlaces, EachBetAndDealerMarkStandsClearlyNearestItsOwnAvatar)
{
    using RoomConfig::playerView;
    static constexpr Point kAvatarCentre{52.5, 52.5};
    constexpr Point kMarkCentre{16, 15};
    static constexpr size_t kOwnSeat = kSeatCount;
    const auto avatar = [](size_t seat) {
        return (seat == kOwnSeat ? RoomConfig::mySeatPos : playerView[seat].pos) + kAvatarCentre;
    };
    const auto distance = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
    for (size_t seat = 0; seat <= kOwnSeat; ++seat) {
        const bool isOwn = seat == kOwnSeat;
        const Point bet = isOwn ? RoomConfig::myPlayerView.chipView : playerView[seat].chipView;
        const Point mark = (isOwn ? RoomConfig::myPlayerView.banker : playerView[seat].banker) + kMarkCentre;
        for (const Point thing : {bet, mark}) {
            for (size_t other = 0; other <= kOwnSeat; ++other) {
                // The right middle place is empty while the local player sits.
                if (other == seat || other + seat == kOwnSeat)
                    continue;
                EXPECT_LT(distance(thing, avatar(seat)), 0.9 * distance(thing, avatar(other)))
                    << "seat " << seat << " at " << thing.x << "," << thing.y << " beside seat " << other;
            }
        }
    }
}

TEST_F(SeatView, BetAndDealerMarkFollowTheSeatToTheBottomWhoeverSitsThere)
{
    using RoomConfig::playerView;
    // Seat 0 is display seat 0. Its view stands at the bottom while the local player sits there, and stays
    // there when he stands up and another player takes the seat.
    const struct {
        Point seat;
        bool isOwn;
        Point bet;
        Point mark;
    } cases[] = {
        {RoomConfig::mySeatPos, true, RoomConfig::myPlayerView.chipView, RoomConfig::myPlayerView.banker},
        {RoomConfig::mySeatPos, false, RoomConfig::myPlayerView.chipView, RoomConfig::myPlayerView.banker},
        {playerView[0].pos, false, playerView[0].chipView, playerView[0].banker},
    };
    for (const auto& [place, isOwn, bet, mark] : cases) {
        SCOPED_TRACE(testing::Message() << place.x << "," << place.y << (isOwn ? " own" : " other"));
        seats[0]->setPos(place);
        const auto user = std::make_shared<User>(UserRecord{.mid = isOwn ? kSelf : 200,
            .seatId = 0,
            .money = 1500,
            .playFlag = PlayState::PLAY_STATUS,
            .nick = "Eve"});
        events().dispatch(TeaxsEvent->ROOM_USER_SIT, user);
        advance(kSlack);
        events().dispatch(TeaxsEvent->ROOM_GAME_KEYSEAT, {.dealSeatId = 0, .smallSeatId = 1, .bigSeatId = 2});
        EXPECT_EQ(place + seats[0]->m_chips->getPos(), bet);
        EXPECT_EQ(place + seats[0]->find("bankerImg")->getPos(), mark);
        EXPECT_TRUE(has(0, "bankerImg"));
        events().dispatch(TeaxsEvent->ROOM_USER_STAND, user);
        advance(kSlack);
    }
}

TEST_F(SeatView, SittingAndStandingWaitForTheQueue)
{
    queue->addPause(100);
    const UserPtr user = sit(2, "Montgomery");
    sit(0, "Eightish");
    EXPECT_EQ(seats[2]->getMid(), Player::kNoMid);
    advance(100 + kSlack);
    EXPECT_EQ(status(2), "Montgome…");
    EXPECT_EQ(status(0), "Eightish");
    EXPECT_TRUE(shows("1,500"));
    EXPECT_THAT(pictures(seats[2]), Contains("backCard2.png"));
    EXPECT_FALSE(has(0, "backHandCardImg"));

    events().dispatch(TeaxsEvent->ROOM_USER_STAND, user);
    EXPECT_THAT(pictures(seats[2]), ElementsAre("sitBg.png"));
    EXPECT_EQ(seats[0]->getMid(), kSelf);
}

TEST_F(SeatView, AnAvatarThatTheBuildLacksShowsTheDefaultOne)
{
    const UserPtr user = sit(2, "Ada");
    user->setIcon(42);
    events().dispatch(TeaxsEvent->ROOM_USER_SIT, user);
    EXPECT_THAT(pictures(seats[2]), Contains("1000400.png"));
}

TEST_F(SeatView, TheStatusLineFollowsTheHand)
{
    sit(0, "Me");
    const UserPtr ada = sit(1, "Ada");
    sit(2, "Bob");
    events().dispatch(TeaxsEvent->ROOM_GAME_KEYSEAT, {.dealSeatId = 0, .smallSeatId = 1, .bigSeatId = 2});
    EXPECT_THAT((std::array{status(0), status(1), status(2)}), ElementsAre("Me", "Small blind", "Big blind"));
    EXPECT_TRUE(has(0, "bankerImg"));
    EXPECT_FALSE(has(1, "bankerImg"));
    EXPECT_EQ(seats[0]->m_chips->getPos(), (Point{58, -53}));
    EXPECT_EQ(seats[2]->m_chips->getPos(), (Point{144, 168}));

    using enum BetType;
    const std::pair<BetType, std::string_view> cases[] = {{CHIPIN_FOLD, "Fold"}, {CHIPIN_CHECK, "Check"},
        {CHIPIN_CALL, "Call"}, {CHIPIN_RAISE, "Raise"}, {CHIPIN_BIGBLIND, " "}, {CHIPIN_ALL_IN, "All-in"}};
    for (const auto& [type, text] : cases) {
        act(1, type);
        EXPECT_EQ(status(1), text);
        EXPECT_EQ(isGray(1), type == CHIPIN_FOLD);
        EXPECT_EQ(has(1, "backHandCardImg"), type != CHIPIN_FOLD);
    }

    ada->setBuyMoney(0);
    events().dispatch(TeaxsEvent->ROOM_GAME_ROUND, {});
    EXPECT_EQ(status(1), "All-in");
    EXPECT_EQ(status(2), "Bob");

    events().dispatch(TeaxsEvent->ROOM_USER_UPDATE, {.seatId = 2, .money = 1234});
    events().dispatch(TeaxsEvent->ROOM_USER_UPDATE, {.seatId = 2, .money = 9999, .onlyForData = true});
    EXPECT_EQ(seats[2]->find<Text>("chipTxt")->getText(), "1234");
}

TEST_F(SeatView, AHeldSeatStaysGreyAndCountsItsLastSeconds)
{
    const UserPtr user = sit(1, "Ada");
    user->setIsLeave(true);
    for (const int seconds : {11, 10, 0}) {
        events().dispatch(TeaxsEvent->ROOM_GAME_LEAVE,
            {.mid = user->getMid(), .isLeave = true, .remainLeaveTime = seconds});
        EXPECT_EQ(shows(fmt::format("({}s)", seconds)), seconds <= 10);
    }
    events().dispatch(TeaxsEvent->ROOM_GAME_CLEAN);
    EXPECT_TRUE(isGray(1));
    events().dispatch(TeaxsEvent->ROOM_GAME_LEAVE, {.mid = user->getMid()});
    EXPECT_FALSE(isGray(1));
    EXPECT_FALSE(has(1, "leaveImg1"));
}

TEST_F(SeatView, TheCountdownOutlastsANewAvatarAndClosesThePanelOnce)
{
    int closed = 0;
    events().registerListener(TeaxsEvent->ROOM_GAME_CLOSECONTROLLER, room.get(), [&] { ++closed; });
    table.setChipinTime(1);
    sit(0, "Me");
    queue->addPause(100);
    const UserPtr user = sit(0, "Me");
    events().dispatch(TeaxsEvent->ROOM_USER_CHIPIN, user);
    EXPECT_EQ(status(0), "Thinking...");
    advance(4900);
    EXPECT_EQ(closed, 0);
    advance(200);
    EXPECT_EQ(closed, 1);

    events().dispatch(TeaxsEvent->ROOM_USER_CHIPIN, user);
    act(3, BetType::CHIPIN_CHECK);
    advance(5100);
    EXPECT_EQ(closed, 1);
}

TEST_F(SeatView, ASecondWinnerTakesTheBoardsLiftOver)
{
    const PublicCardViews board = dealBoard("2h 9h Jh Ts 8c");
    showCards(sit(1, "Ada", "Ah 3h"));
    showCards(sit(2, "Bob", "7d 7c"));
    EXPECT_TRUE(shows("Flush"));
    EXPECT_TRUE(shows("Straight"));

    win(1, board);
    EXPECT_EQ(lifted(board), "^^^..");
    win(2, board);
    EXPECT_EQ(lifted(board), ".^^^^");
    events().dispatch(TeaxsEvent->ROOM_SHOW_WINCARD, {.seatId = 3, .commCards = board, .isStopMove = true});
    EXPECT_EQ(lifted(board), ".^^^^");
    events().dispatch(TeaxsEvent->ROOM_SHOW_WINCARD, {.seatId = 1, .commCards = board, .isStopMove = true});
    advance(300);
    EXPECT_EQ(lifted(board), ".....");
    // Also the lifts that were undone before they were complete.
    for (size_t i = 0; i < board.size(); ++i)
        EXPECT_EQ(board[i]->getPos(), RoomConfig::commonCardPos[i]);
}

TEST_F(SeatView, TheWinnersStyleEndsWithTheHand)
{
    const UserPtr user = sit(1, "Ada", "Ah 3h");
    win(1, {});
    EXPECT_TRUE(shows("Win"));
    EXPECT_THAT(label(1), ElementsAre("winTypeBg.png"));

    events().dispatch(TeaxsEvent->ROOM_GAME_CLEAN);
    showCards(user);
    EXPECT_THAT(pictures(seats[1]), Contains("normal_poker.png"));
    EXPECT_THAT(label(1), IsEmpty());
    dealBoard("2h 9h Jh Ts 8c");
    showCards(user);
    EXPECT_THAT(label(1), ElementsAre("cardTypeBg.png"));
}

} // namespace
} // namespace gamehall
