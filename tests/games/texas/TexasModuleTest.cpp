#include "games/texas/GameMainCtr.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/ui/Text.h"
#include "config/KeysConfig.h"
#include "config/ModleConfig.h"
#include "config/Scenes.h"
#include "games/texas/TexasManager.h"
#include "games/texas/common/dialog/TexasDialog.h"
#include "games/texas/config/DialogConfig.h"
#include "games/texas/config/KeysConfig.h"
#include "games/texas/socket/TexasSocketCMD.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/gameData/UserInfo.h"
#include "support/Cjk.h"
#include "support/TexasFixture.h"

namespace gamehall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Return;

struct TexasModule : TexasFixture {
    /// The web API requests since the last call, as JSON text.
    std::vector<std::string> webRequests()
    {
        settle();
        std::vector<std::string> requests;
        for (const wire::Packet& packet : sent())
            requests.push_back(packet.body);
        return requests;
    }
    static void offer(std::string_view pmodes)
    {
        const Json good{{"item_val", "coins"}, {"item_id", 12}, {"item_price", 6}, {"item_number", 60000},
            {"pmodes", pmodes}};
        events().dispatch(PHPCMD::PHP_GUIDE_GOOD, {{"info", {{"data", good}}}});
    }
    static void jump(std::string action, std::string_view blind = {}, int modelId = ModleConfig::Texas)
    {
        events().dispatch(g_Event->kActivityGotoEvent, {modelId, std::move(action), {{"blind", blind}}});
    }
};

TEST_F(TexasModule, LoadsOnceAndLeavesTheHallsKeysInPlace)
{
    const size_t listeners = events().listenerCount();
    game->load();
    EXPECT_EQ(events().listenerCount(), listeners);
    EXPECT_EQ(g_KeyManager->getkeyConfig(TexasKeys::kFold)->right, TexasKeys::kCheckOrCall);
    EXPECT_TRUE(g_KeyManager->getkeyConfig(HallKeys::kQuickStart));

    game->release();
    EXPECT_FALSE(g_TexasManager || g_TVSocket->checkWriteCMD(TexasSocketCMD::C2S::CHIPIN.id()));
    game->load();
    EXPECT_TRUE(g_TexasManager && g_TVSocket->checkWriteCMD(TexasSocketCMD::C2S::CHIPIN.id()));
    EXPECT_EQ(events().listenerCount(), listeners);
}

TEST_F(TexasModule, ToastsTakeTurnsAboveScenesAndBelowDialogs)
{
    g_TexasManager->showToast("first");
    g_TexasManager->showToast("second");
    g_Director->replaceScene(Scenes::Texas::Main);
    g_Director->getRunningScene()->add<Text>("scene");
    g_DialogManager->showDialog(DialogConfig::TVDialog, {.title = "dialog", .msg = "text"});
    advance(4400);
    const auto drawn = texts();
    EXPECT_THAT(std::vector(drawn.begin(), drawn.begin() + 3), ElementsAre("scene", "first", "dialog"));
    advance(3400);
    EXPECT_TRUE(shows("second") && !shows("first"));
    advance(4500);
    EXPECT_FALSE(shows("second"));
}

TEST_F(TexasModule, TheBuyOfferFollowsASubsidyThatIsRefusedOrTooSmall)
{
    game->offerCoins(2, 500);
    EXPECT_THAT(webRequests(), ElementsAre(HasSubstr("mall.guideGood")));

    ON_CALL(hall, isBankrupt).WillByDefault(Return(true));
    ON_CALL(hall, hasHelpCount).WillByDefault(Return(true));
    for (const int64_t coins : {499, 500}) {
        game->offerCoins(2, 500);
        EXPECT_THAT(webRequests(), IsEmpty());
        g_UserInfo->setMoney(coins);
        events().dispatch(g_Event->kBankruptDialogClosed);
        EXPECT_EQ(webRequests().size(), coins < 500 ? 1u : 0u);
        // The dialog comes back once its wait is over; that shortage has had its offer.
        g_UserInfo->setMoney(0);
        events().dispatch(g_Event->kBankruptDialogClosed);
        EXPECT_THAT(webRequests(), IsEmpty());
    }
}

TEST_F(TexasModule, WithAlmostNoCoinsTheOfferStartsOnBuyingInItsPayMode)
{
    g_UserInfo->setMoney(19);
    offer("[352]");
    press(kEnterKey);
    EXPECT_THAT(webRequests(), ElementsAre(AllOf(HasSubstr("pay.createOrder"), HasSubstr(R"("ptype":352)"))));
    g_DialogManager->closeDialog(DialogConfig::TVLoadingDialog);
    events().dispatch(PHPCMD::PHP_CREATE_PAY_ORDER, {{"info", {{"pay_ct", {{"PMODE", "352"}}}}}});
    advance(250);
    EXPECT_EQ(host().callsOf("toskPay").size(), 1u);

    offer(R"(["512"])");
    press(kEnterKey);
    EXPECT_TRUE(g_Director->isRunningScene(Scenes::PayScene));
}

TEST_F(TexasModule, AnOfferWhoseIdOrPriceIsNoWholeNumberCannotBeBought)
{
    g_UserInfo->setMoney(19);
    for (const auto& [id, price] : {std::pair<Json, Json>{int64_t{1} << 40 | 7, 6}, {12, 1e300}, {"x", 6}}) {
        const Json good{{"item_val", "coins"}, {"item_id", id}, {"item_price", price}, {"item_number", 60000},
            {"pmodes", "[352]"}};
        events().dispatch(PHPCMD::PHP_GUIDE_GOOD, {{"info", {{"data", good}}}});
        advance(250);
        EXPECT_TRUE(shows(g_Language->get("texas_market_sever_config_erro"))) << id;
        press(kEnterKey);
        EXPECT_THAT(webRequests(), IsEmpty()) << id;
        EXPECT_FALSE(g_Director->isRunningScene(Scenes::PayScene));
        press(kBackKey);
    }
}

TEST_F(TexasModule, TheBuyOfferSpeaksTheEditionsWordsAndShowsOnlyFiguresThatHold)
{
    const struct {
        Json number;
        Json price;
        std::vector<std::string_view> shown;
        std::vector<std::string_view> hidden;
    } cases[] = {
        {60000, 6, {"Buy 60,000 coins now", "¥6"}, {}},
        {"60000", "6", {"Buy 60,000 coins now", "¥6"}, {}},
        {60000, 1e300, {"Buy 60,000 coins now"}, {"¥", "1e+300", "e+"}},
        {2.5, "1e300", {}, {"coins now", "¥", "1e300", "2.5"}},
        {Json(), -6, {}, {"coins now", "¥", "-6"}},
    };
    for (const auto& [number, price, shown, hidden] : cases) {
        const Json good{{"item_val", "coins"}, {"item_id", 12}, {"item_price", price},
            {"item_number", number}, {"pmodes", "[352]"}};
        events().dispatch(PHPCMD::PHP_GUIDE_GOOD, {{"info", {{"data", good}}}});
        advance(300);
        EXPECT_THAT(withCjk(texts()), IsEmpty()) << price;
        EXPECT_TRUE(shows("Not enough coins") && shows("Lower tables") && shows("Buy"));
        EXPECT_TRUE(showsWords("Higher tables need more coins."));
        for (const std::string_view text : shown)
            EXPECT_TRUE(showsWords(text)) << text;
        for (const std::string_view text : hidden)
            EXPECT_FALSE(showsWords(text)) << text;
        press(kBackKey);
        advance(5000);
    }
}

TEST_F(TexasModule, WhileTheStoreRunsItsOrdersArePaidOnceByTheStore)
{
    const Json order = {{"info", {{"pay_ct", {{"PMODE", "352"}}}}}};
    g_Director->runWithScene(Scenes::MarketScene);
    events().dispatch(PHPCMD::PHP_CREATE_PAY_ORDER, order);
    advance(250);
    EXPECT_EQ(host().callsOf("toskPay").size(), 1u);

    g_Director->popScene();
    events().dispatch(PHPCMD::PHP_CREATE_PAY_ORDER, order);
    advance(250);
    EXPECT_EQ(host().callsOf("toskPay").size(), 2u);
}

TEST_F(TexasModule, TheOffersOtherButtonLeadsToTheLowestTableIfTheCoinsReach)
{
    g_TexasManager->setServerList({{1, {.minMoney = 500}}});
    for (const int64_t coins : {400, 600}) {
        g_UserInfo->setMoney(coins);
        offer("");
        press(kEnterKey);
        advance(250);
        EXPECT_EQ(shows(g_Language->get("texas_lessMoney_tips")), coins < 500);
        EXPECT_EQ(g_Director->isRunningScene(Scenes::Texas::Room), coins > 500);
        g_DialogManager->closeDialog(DialogConfig::TVDialog);
    }
}

TEST_F(TexasModule, GroupsLevelsIntoZonesCheapestFirst)
{
    g_TexasManager->onGetGameLevelList(Json::parse(R"({"info": {"levels": {
        "1": {"levelname": "Dear|1", "base_chip": 50, "min_money": 900, "max_money": 5000},
        "2": {"levelname": "Cheap|1", "base_chip": 5, "min_money": 100, "max_money": 8000},
        "3": {"levelname": "Stray"},
        "4": {"levelname": ""}}}})"));
    g_TexasManager->onGetGameLevelList({{"status", 1}});
    const Zone& zone = g_TexasManager->getServerList().at(1);
    EXPECT_EQ(std::tie(zone.minMoney, zone.maxMoney), std::tuple(100, 5000));
    const ZoneRoom& first = zone.rooms.at(0);
    EXPECT_EQ(std::tie(first.levelname, first.level, first.id), std::tuple("Cheap", 2, 1));
    std::vector<std::string> strays;
    for (const ZoneRoom& room : g_TexasManager->getServerList().at(0).rooms)
        strays.push_back(room.levelname);
    EXPECT_THAT(strays, testing::UnorderedElementsAre("Stray", "Fortune"));
}

TEST_F(TexasModule, AnActivityJumpOpensTheLobbyOnceAndTellsItWhereToGo)
{
    const auto zones = listenTo(TeaxsEvent->HALL_GAME_LIST);
    const auto blinds = listenTo(TeaxsEvent->Hall_TO_BLINDX);
    jump("advanced", {}, ModleConfig::Chess);
    jump("nowhere");
    advance(200);
    EXPECT_TRUE(shows(g_Language->get("texas_goTo_failed")));
    EXPECT_TRUE(g_Director->isRunningScene(Scenes::HallScene));

    jump("middle");
    const Ref<GameScene> lobby = g_Director->getRunningScene();
    for (const char* blind : {"100-100", "200-50", "100", "0-5", ""})
        jump("blindx", blind);
    advance(200);
    EXPECT_TRUE(lobby && lobby->getKey() == Scenes::Texas::Main);
    EXPECT_THAT(*zones, ElementsAre(2));
    EXPECT_THAT(*blinds, ElementsAre(BlindJump{.blind = 100}, BlindJump{.minBlind = 200, .maxBlind = 50}));
    EXPECT_TRUE(shows(g_Language->get("texas_activity_config_erro")));
}

TEST_F(TexasModule, TheMessageDialogCallsBackTheSelectedButton)
{
    const struct {
        std::string buttons;
        int btnIndex;
        std::vector<int> keys;
        std::string called;
    } cases[] = {{"abc", 3, {kRightKey, kLeftKey}, "b"}, {"ab", 5, {kLeftKey}, "a"},
        {"ab", 0, {kRightKey}, "b"}, {"a", 1, {kRightKey}, "dialog"}, {"", 1, {}, "dialog"}};
    for (const auto& row : cases) {
        std::string called;
        TexasDialogData data{.dialog = {.callBack = [&] { called += "dialog"; }}, .btnIndex = row.btnIndex};
        data.buttons.emplace();
        for (const char name : row.buttons)
            data.buttons->push_back({{name}, [&, name] { called += name; }});
        g_DialogManager->showDialog(DialogConfig::Texas::TexasDialog, data);
        for (const int key : row.keys)
            press(key);
        press(kEnterKey);
        EXPECT_EQ(called, row.called) << row.buttons;
        EXPECT_FALSE(g_DialogManager->getCurDialog());
    }
}

} // namespace
} // namespace gamehall
