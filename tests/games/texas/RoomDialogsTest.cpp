#include "Rivulon/ProjectConfig.h"
#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/ui/Text.h"
#include "games/texas/config/DialogConfig.h"
#include "games/texas/room/subView/BuyChipsDialog.h"
#include "games/texas/room/subView/CardTypeDialog.h"
#include "games/texas/room/subView/LoadingView.h"
#include "games/texas/room/subView/LuckyMoneyView.h"
#include "games/texas/room/subView/PlayerInfoDialog.h"
#include "games/texas/room/subView/RoomMenu.h"
#include "games/texas/room/subView/TexasRoomDialog.h"
#include "hall/gameData/UserInfo.h"
#include "support/Footprint.h"
#include "support/TexasFixture.h"

namespace gamehall {
namespace {

using testing::ElementsAre;
namespace Dialogs = DialogConfig::Texas;

/// The dialogs open over a control that has the focus and counts the keys that reach it.
class RoomDialogs : public TexasFixture {
protected:
    RoomDialogs()
    {
        auto* control = create<Node>();
        controlEntry = g_KeyManager->autoBind({control}, control, [this](const FocusParam& param) {
            keysBehind += param.event == KOnEnter || param.event == KNone;
        });
        g_KeyManager->pushEntry(controlEntry);
        before = footprint();
    }

    void TearDown() override
    {
        // Lets usage reports end, and ended views be released.
        advance(100);
        EXPECT_EQ(keysBehind, 0);
        EXPECT_EQ(g_DialogManager->getCurDialog(), nullptr);
        EXPECT_EQ(g_KeyManager->getCurEntry(), controlEntry);
        EXPECT_EQ(footprint(), before);
    }

    template <class Dialog, class Data>
    Ref<Dialog> open(const DialogEntry<Data>& entry, const std::type_identity_t<Data>& data = {})
    {
        const Ref<Dialog> dialog = typeOf<Dialog>(g_DialogManager->showDialog(entry, data));
        advance(300);
        return dialog;
    }

    void pressAll(const std::vector<int>& keys)
    {
        for (const int key : keys)
            press(key);
    }

    static std::string textOf(DrawingBase* view, std::string_view node)
    {
        return view->find<Text>(node)->getText();
    }

    decltype(footprint()) before;
    int controlEntry = 0;
    int keysBehind = 0;
};

TEST_F(RoomDialogs, TheHandChartHoldsTheFocusUntilEnterOrBack)
{
    for (const int closingKey : {kEnterKey, kBackKey}) {
        int closed = 0;
        open<CardTypeDialog>(Dialogs::CardTypeDialog)->setCloseCallBack([&] { ++closed; });
        pressAll({kLeftKey, kRightKey, kUpKey, kDownKey});
        EXPECT_TRUE(shows("Three of a Kind"));
        press(closingKey);
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(RoomDialogs, TheLoadingViewSwallowsEveryKey)
{
    open<LoadingView>(Dialogs::LoadingView)->init({.str = "Finding a table"});
    pressAll({kBackKey, kEnterKey, kUpKey});
    EXPECT_TRUE(shows("Finding a table"));
    g_DialogManager->closeDialog(Dialogs::LoadingView);
}

TEST_F(RoomDialogs, AMessageIsForgottenBeforeItsActionRuns)
{
    std::vector<std::string> calls;
    open<TexasRoomDialog>(Dialogs::TexasRoomDialog, {.callBack = [&] {
        calls.push_back("action");
    }})->setCloseCallBack([&] { calls.push_back("closed"); });
    press(kEnterKey);
    EXPECT_THAT(calls, ElementsAre("closed", "action"));
}

TEST_F(RoomDialogs, TheBuyInStaysWithinTheLimitsAndTheCoins)
{
    struct Case {
        int64_t coins;
        std::vector<int> keys;
        int64_t bought;
        bool leftGrey;
        bool rightGrey;
    };
    const Case cases[] = {
        {50'000, {}, 10'000, false, false},
        {50'000, std::vector<int>(10, kLeftKey), 1'000, true, false},
        {50'000, std::vector<int>(11, kRightKey), 20'000, false, true},
        {50'000, {kDownKey, kRightKey}, 1'000, false, false},
        {50'000, {kDownKey, kDownKey}, 20'000, false, false},
        {5'500, {kRightKey}, 5'500, false, true},
        {5'500, {kLeftKey}, 4'500, false, false},
        {5'500, std::vector<int>(5, kLeftKey), 1'000, true, false},
        {5'500, {kDownKey, kDownKey}, 1'000, false, true},
        {1'000, {kLeftKey, kRightKey}, 1'000, true, true},
    };
    for (int row = 0; const Case& test : cases) {
        SCOPED_TRACE(row++);
        g_UserInfo->setMoney(test.coins);
        const auto dialog = open<BuyChipsDialogDialog>(Dialogs::BuyChips, {1'000, 20'000, 10'000});
        int64_t bought = -1;
        dialog->setButtonCallBack([&](int64_t amount) { bought = amount; });
        pressAll(test.keys);
        advance(400);
        EXPECT_FALSE(dialog->find("leftBuyButton")->getVisible()) << "the flash ends";
        EXPECT_EQ(dialog->find("leftBuyButton_disable")->getVisible(), test.leftGrey);
        EXPECT_EQ(dialog->find("rightBuyButton_disable")->getVisible(), test.rightGrey);
        EXPECT_EQ(shows("Not enough coins"), test.coins < 20'000);
        press(kEnterKey);
        EXPECT_EQ(bought, test.bought);
    }
}

TEST_F(RoomDialogs, ABuyInWithTooFewCoinsTakesNothingButBack)
{
    g_UserInfo->setMoney(600);
    const auto dialog = open<BuyChipsDialogDialog>(Dialogs::BuyChips, {1'000, 20'000, 10'000});
    dialog->setButtonCallBack([] { FAIL(); });
    pressAll({kEnterKey, kLeftKey, kDownKey, kEnterKey});
    EXPECT_EQ(textOf(dialog, "longBuyButtonText"), "10000");
    press(kBackKey);
}

TEST_F(RoomDialogs, PlayerInformationWorksOutTheRatesAndTheRecord)
{
    struct Case {
        int wins, losses, joins;
        std::string_view winRate, joinRate, record;
    };
    const Case cases[] = {
        {3, 1, 2, "75%", "50%", "3 won, 1 lost"},
        {1, 7, 8, "13%", "100%", "1 won, 7 lost"},
        {29, 171, 0, "14%", "0%", "29 won, 171 lost"},
        {0, 0, 5, "0%", "0%", "0 won, 0 lost"},
        {2, 1, 5, "67%", "167%", "2 won, 1 lost"},
    };
    for (const Case& test : cases) {
        const auto dialog = open<PlayerInfoDialog>(Dialogs::PlayerInfoDialog,
            std::make_shared<User>(
                UserRecord{.winCount = test.wins, .loseCount = test.losses, .incoming = test.joins}));
        EXPECT_EQ(textOf(dialog, "winRate_text"), test.winRate);
        EXPECT_EQ(textOf(dialog, "joinRate_text"), test.joinRate);
        EXPECT_EQ(textOf(dialog, "record_text"), test.record);
    }
    press(kBackKey);
}

TEST_F(RoomDialogs, PlayerInformationFollowsThePlayerAndShowsOnlyOnesOwnId)
{
    g_ProjectConfig->verType = kVerOnline;
    const auto dialog = open<PlayerInfoDialog>(Dialogs::PlayerInfoDialog,
        std::make_shared<User>(
            UserRecord{.mid = kSelf, .nick = "德州Player with a long name", .historyPai = "0e,0d,1c,2b,3a"}));
    EXPECT_EQ(textOf(dialog, "nickName_text"), "德州Player with a long…");
    EXPECT_TRUE(shows("ID:"));
    EXPECT_EQ(dialog->find("maxCard_bg")->getChildren().size(), 5);

    dialog->refreshUI(std::make_shared<User>(UserRecord{.mid = kSelf + 1, .icon = 42}));
    EXPECT_EQ(textOf(dialog, "money_text"), " ");
    EXPECT_FALSE(shows("ID:"));
    EXPECT_TRUE(dialog->find("maxCard_bg")->getChildren().empty());
    EXPECT_FALSE(dialog->find("maxCard_bg")->getVisible());

    int closed = 0;
    dialog->setCloseBack([&] { ++closed; });
    pressAll({kEnterKey, kUpKey, kBackKey});
    EXPECT_EQ(closed, 1);
}

TEST_F(RoomDialogs, TheRoomMenuIsARingThatStaysOpenUntilBack)
{
    using enum RoomMenu::Item;
    const auto menu = open<RoomMenu>(Dialogs::RoomMenu);
    std::vector<RoomMenu::Item> chosen;
    menu->setOnClickListener([&](RoomMenu::Item item) { chosen.push_back(item); });
    menu->setLeaveSate(true);
    pressAll({kLeftKey, kEnterKey, kRightKey, kEnterKey, kRightKey, kRightKey, kRightKey, kUpKey, kEnterKey});
    EXPECT_THAT(chosen, ElementsAre(Tutorial, Chat, KeepSeat));
    EXPECT_TRUE(menu->find("leaveFocusBg")->getVisible());
    EXPECT_FALSE(menu->find("menuFocusBg")->getVisible());
    EXPECT_TRUE(shows("I'm back"));

    int focusAtClose = 0;
    menu->setCloseCallBack([&] { focusAtClose = g_KeyManager->getCurEntry(); });
    press(kBackKey);
    EXPECT_EQ(focusAtClose, controlEntry);
}

TEST_F(RoomDialogs, TheRedPacketPickerWalksItsAmountsAndHintsOnlyWhileClosed)
{
    const auto hint = [](std::string text) { events().dispatch(TeaxsEvent->ROOM_LUCYMONEY_GUIDE, text); };
    const Ref<LuckyMoneyView> picker = create<LuckyMoneyView>(LuckyMoneyView::Amounts{1'000, 5'000, 10'000});
    hint("Lucky you");
    advance(2000);
    hint("Share your winnings with the whole table");
    advance(2000);
    EXPECT_THAT(texts(), ElementsAre("Share your winnings with the whole table"));
    advance(1100);
    EXPECT_THAT(texts(), ElementsAre());

    picker->setLight(true);
    hint("Lucky you");
    EXPECT_FALSE(shows("Lucky you"));
    for (const char* amount : {"1,000", "5,000", "10,000", "1,000"}) {
        EXPECT_EQ(textOf(picker, "moneyText"), amount);
        press(kLeftKey);
    }

    picker->setLight(false);
    hint("Lucky you");
    picker->destroy();
    advance(3100);
    EXPECT_THAT(texts(), ElementsAre());
}

TEST_F(RoomDialogs, ARedPacketPickerWithoutTheFocusLeavesItWhereItIsWhenItGoes)
{
    const Ref<LuckyMoneyView> picker = create<LuckyMoneyView>(LuckyMoneyView::Amounts{1'000, 5'000, 10'000});
    int closed = 0;
    open<CardTypeDialog>(Dialogs::CardTypeDialog)->setCloseCallBack([&] { ++closed; });
    picker->destroy();
    press(kEnterKey);
    EXPECT_EQ(closed, 1);
}

TEST_F(RoomDialogs, TheOlderSettlementShowsItsFiguresAndClosesOnEnter)
{
    for (const int64_t change : {250, 0}) {
        const auto dialog = open<TVDialogBase>(Dialogs::SettleDialog,
            {.changeMoney = change, .roundNum = 8, .incomingNum = 6, .showCardNum = 3, .roundwin = 1});
        EXPECT_EQ(dialog->find("winView")->getVisible(), change > 0);
        EXPECT_EQ(dialog->find("loseView")->getVisible(), change == 0);
        EXPECT_EQ(textOf(dialog, "winRate_text"), "13%");
        EXPECT_EQ(textOf(dialog, "joinRate_text"), "75%");
        press(kEnterKey);
    }
}

} // namespace
} // namespace gamehall
