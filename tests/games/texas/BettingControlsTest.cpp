#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "SeatsFixture.h"
#include "games/texas/config/DialogConfig.h"
#include "games/texas/config/KeysConfig.h"
#include "games/texas/room/subView/Controller.h"
#include "games/texas/room/subView/ControllerEn.h"
#include "games/texas/room/subView/QuickPop.h"
#include "games/texas/room/subView/RaiseLadder.h"

#include <fmt/ranges.h>

namespace gamehall {
namespace {

using enum BetType;
using testing::ElementsAre;
using testing::Not;

TEST(RaiseLadder, ClimbsFromTheMinimumToAllIn)
{
    const std::pair<RaiseLimits, std::string_view> cases[] = {
        {{20, 40, 1500, 20}, "40 60 100 140 180 200 1520!"},
        {{300, 100, 1000}, "100 300 600 900 1000!"},
        {{100, 50, 1000}, "50 100 200 300 500 700 900 1000"},
        {{10, 200, 1000}, "200 1000!"},
        {{100, 150, 450}, "150 200 300 450!"},
        {{100, 150, 450, 100}, "150 200 300 500 550!"},
        {{100, 50, 950}, "50 100 200 300 500 700 900 950!"},
        {{0, 40, 30}, "40 30!"},
    };
    for (const auto& [limits, expected] : cases) {
        std::vector<std::string> rungs;
        for (const RaiseChoice& rung : raiseLadder(limits))
            rungs.push_back(std::to_string(rung.money) + (rung.isAllIn ? "!" : ""));
        EXPECT_EQ(fmt::format("{}", fmt::join(rungs, " ")), expected);
    }
}

class BettingControls : public SeatsFixture {
protected:
    BettingControls()
    {
        self->setChipMoney(20);
        self->setTotalMoney(9000);
        table.setBigBlind(20);
        table.setNeedCall(15);
        table.setMinNeedRaise(40);
        table.setMaxNeedRaise(2000);
        events().registerListener(TeaxsEvent->ROOM_BET_MONEY, room.get(), [this](const BetRequest& request) {
            bet = request;
            panel->destroy();
        });
        g_KeyManager->bind(room, TexasKeys::kSpare, room.get(), [] {});
        g_KeyManager->pushEntry(TexasKeys::kSpare);
    }

    void startTurn(ChipinState state)
    {
        table.setChipinState(state);
        if (!panel)
            panel = room->add<ControllerEn>();
        panel->refreshUI();
    }

    void pressAll(const std::vector<int>& keys)
    {
        for (const int key : keys)
            press(key);
    }

    UserPtr self = sit(0, "Me");
    Ref<ControllerEn> panel;
    std::optional<BetRequest> bet;
};

TEST_F(BettingControls, ThePanelSendsTheFocusedBetAndGivesTheFocusBack)
{
    using enum ChipinState;
    const std::tuple<ChipinState, std::vector<int>, BetRequest> cases[] = {
        {FoldCallRaise, {kDownKey, kRightKey}, {CHIPIN_CALL, 15}},
        {FoldCall, {kLeftKey, kUpKey}, {CHIPIN_FOLD, 0}},
        {FoldCheckRaise, {kUpKey, kDownKey}, {CHIPIN_CHECK, 0}},
        {FoldCheckRaise, {kUpKey, kUpKey, kLeftKey}, {CHIPIN_RAISE, 60}},
        {FoldCallAllIn, std::vector<int>(9, kUpKey), {CHIPIN_RAISE, 1520}},
        // The chips on the table, not the coins of the account.
        {FoldAllIn, {kUpKey}, {CHIPIN_RAISE, 1520}},
    };
    for (const auto& [state, keys, expected] : cases) {
        startTurn(state);
        pressAll(keys);
        press(kEnterKey);
        EXPECT_EQ(std::exchange(bet, {}), expected);
        EXPECT_EQ(g_KeyManager->getCurEntry(), TexasKeys::kSpare);
    }
}

TEST_F(BettingControls, ASecondTurnStartsThePanelOverAndCountsInPotsFromTheTurnOn)
{
    startTurn(ChipinState::FoldCallRaise);
    pressAll({kUpKey, kUpKey, kUpKey});
    table.setRoomStatus(RoomStatus::ROOM_TURN_STATUS);
    table.setPoolById(1, 600);
    startTurn(ChipinState::FoldCheckRaise);
    EXPECT_FALSE(shows("180"));
    pressAll({kUpKey, kUpKey, kEnterKey});
    EXPECT_EQ(bet, (BetRequest{CHIPIN_RAISE, table.getRealPoolsMoney()}));
    EXPECT_EQ(g_KeyManager->getCurEntry(), TexasKeys::kSpare);
}

TEST_F(BettingControls, OnlyTheLastOfSeveralQuickMovesLightsItsButton)
{
    startTurn(ChipinState::FoldCallRaise);
    pressAll({kUpKey, kUpKey, kUpKey});
    advance(400);
    EXPECT_THAT(pictures(panel), Not(testing::Contains("selected1.png")));
    advance(500);
    EXPECT_THAT(pictures(panel), testing::Contains("selected1.png").Times(1));
    EXPECT_THAT(pictures(panel), Not(testing::Contains("selected.png")));
    EXPECT_TRUE(panel->find("light3")->getVisible());
}

TEST_F(BettingControls, TheDiscReportsEnabledSegmentsAndOnlyUpAndDownDuringItsTip)
{
    using enum DiscKey;
    std::vector<DiscKey> pressed;
    int timeOuts = 0;
    auto* disc = room->add<Controller>(Controller::Mode::Timed, 2);
    disc->setOnBtnListener([&](DiscKey key) { pressed.push_back(key); });
    disc->setTimeOutCallBack([&] { ++timeOuts; });
    disc->setBtnArr(Up, true, "Raise");
    disc->setBtnArr(Left, true, "Fold");
    disc->setBtnArr(Right, false, "Call");
    disc->setCenterBtn(true, "+40", "OK");

    pressAll({kLeftKey, kEnterKey, kUpKey, kUpKey, kDownKey});
    advance(1000 + kSlack);
    EXPECT_THAT(std::exchange(pressed, {}), ElementsAre(Up));
    EXPECT_TRUE(shows("(1)"));
    advance(1000);
    pressAll({kLeftKey, kRightKey, kEnterKey});
    advance(11'000);
    EXPECT_THAT(pressed, ElementsAre(Left, Centre));
    EXPECT_EQ(timeOuts, 1);

    disc->destroy();
    room->add<Controller>(Controller::Mode::RingOnly);
    EXPECT_EQ(g_KeyManager->getCurEntry(), TexasKeys::kSpare);
}

TEST_F(BettingControls, TheDiscsDelayCountsTheSecondsOfASlowFrameToo)
{
    room->add<Controller>(Controller::Mode::Timed, 3);
    EXPECT_TRUE(shows("(3)"));
    slowFrame(2100);
    EXPECT_TRUE(shows("(1)"));
    advance(1000);
    EXPECT_FALSE(shows("(1)"));
}

TEST_F(BettingControls, TheQuickRaiseSkipsDisabledChoicesAndLeavesClosingToItsOpener)
{
    std::vector<std::string> heard;
    const auto listen = [&](const QuickButtonInfo& choices, bool isEnter) {
        heard.push_back(std::to_string(choices.index) + (isEnter ? "!" : ""));
    };
    auto* pop = typeOf<QuickPop>(g_DialogManager->showDialog(DialogConfig::Texas::QuickPop,
        {.choices = {.state = {true, false, true}, .index = 3},
            .disc = {800, 400, 272, 272},
            .func = listen}));
    pop->setBackListener([&] { heard.emplace_back("back"); });
    EXPECT_EQ(pop->getContentView()->getAbsolutePos(), (Point{686, 327}));

    pressAll({kRightKey, kLeftKey, kLeftKey, kUpKey, kEnterKey, kDownKey, kBackKey});
    EXPECT_THAT(heard, ElementsAre("3", "1", "1!", "back", "back"));
    EXPECT_EQ(g_DialogManager->getCurDialog(), pop);
    pop->close();
}

} // namespace
} // namespace gamehall
