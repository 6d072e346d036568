#include "VeskEngine/ui/Text.h"
#include "config/ModleConfig.h"
#include "hall/common/event/Event.h"
#include "hall/gameData/DataManager.h"
#include "hall/main/ToolbarScene.h"
#include "hall/main/components/HallToolBar.h"
#include "support/Footprint.h"
#include "support/HallSceneFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using namespace ModleConfig;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double kGlide = 800;

HallEntry entry(int id, std::string title, std::vector<HallEntry> lists = {}, int sort = 0)
{
    return {.id = id,
        .title = std::move(title),
        .sort = sort,
        .display = true,
        .enabled = true,
        .lists = std::move(lists)};
}

HallEntry changed(HallEntry entry, bool HallEntry::*flag)
{
    entry.*flag = false;
    return entry;
}

/// Gives the items Shop, Events (which has no list) and More, at x 250, 410 and 570.
HallConfig menus()
{
    return {.toolbar = {entry(6000000, "Dropped"),
                entry(Market, "Shop", {entry(PropMarket, "Props", {}, 2), entry(GoldMarket, "Coins", {}, 1)}),
                changed(entry(RedPacket, "Hidden"), &HallEntry::display), entry(ActivityCentre, "Events"),
                entry(6000000, "More",
                    {changed(entry(Userinfo, "Hidden"), &HallEntry::display),
                        changed(entry(About, "About"), &HallEntry::enabled), entry(Help, "Help")})},
        .appgames = {entry(Texas, ""), changed(entry(Chess, ""), &HallEntry::display), entry(DDZ, "")}};
}

HallConfig gamesAndMenus()
{
    HallConfig config = menus();
    config.toolbar.insert(config.toolbar.begin() + 1, entry(GameList, ""));
    return config;
}

/// Three tiles, whose middles lie at x 251, 411 and 900. Shop's is at 331.
class TileScene : public ToolbarScene {
public:
    TileScene()
    {
        std::vector<Node*> tiles;
        for (const double middle : {251, 411, 900}) {
            tiles.push_back(add<Node>());
            tiles.back()->setSize(100, 100);
            tiles.back()->setPos(middle - 50, 400);
        }
        first = g_KeyManager->autoBind(tiles, this, [](const FocusParam& param) {
            if (param.event == KNone && param.key == KTop)
                events().dispatch(g_Event->kOnToolCenterItemToTop, param.view<DrawingBase>());
        });
        g_KeyManager->pushEntry(first);
        setCenterItemList(tiles, first);
    }

    int first = 0;
};

constexpr SceneEntry<> kTileScene{"tiles"};

class ChineseToolBar : public HallSceneFixture {
protected:
    ChineseToolBar()
    {
        connect();
        logIn();
        g_UserInfo->syncData({{"nick", "Ann"}, {"money", 52'500}});
        g_Director->registerScene<TileScene>(kTileScene);
    }

    template <class Bar = ToolBar>
    Bar* open(const HallConfig& config)
    {
        auto* bar = create<Bar>(&config);
        bar->refreshUI(g_UserInfo->getRefreshData());
        advance(kGlide);
        return bar;
    }
    TileScene* openScene(const HallConfig& config)
    {
        g_DataManager->getHallData().setHallConfigInfo(config);
        inApp([] { g_Director->runWithScene(kTileScene); });
        return typeOf<TileScene>(g_Director->getRunningScene());
    }
    void focus(const ToolBar& bar, int place)
    {
        g_KeyManager->setCurEntry(bar.getItems().at(place)->selfEntry);
        advance(kGlide);
    }
    void keys(std::initializer_list<int> list)
    {
        for (const int key : list) {
            press(key);
            advance(kGlide);
        }
    }

    static std::vector<int> litItems(const ToolBar& bar)
    {
        std::vector<int> ids;
        for (ToolBarItem* item : bar.getItems()) {
            if (item->find("light")->getVisible())
                ids.push_back(item->getData().id);
        }
        return ids;
    }
};

TEST_F(ChineseToolBar, OnlyTheItemAtWhichTheGlideEndsLightsUpAndOpensItsList)
{
    const auto before = footprint();
    ToolBar* bar = open(menus());
    EXPECT_THAT(texts(), ElementsAre("52,500", "Ann", "Shop", "Events", "More"));
    EXPECT_EQ(g_KeyManager->getCurEntry(), 0);
    focus(*bar, 0);
    EXPECT_THAT(texts(), ElementsAre("52,500", "Ann", "Shop", "Coins", "Props", "Events", "More"));
    EXPECT_THAT(soundsPlayed, IsEmpty());

    press(kRightKey);
    runFrames(10);
    press(kRightKey);
    runFrames(29);
    EXPECT_THAT(litItems(*bar), IsEmpty());
    advance(kGlide);
    EXPECT_THAT(litItems(*bar), ElementsAre(6000000));
    EXPECT_THAT(texts(), ElementsAre("52,500", "Ann", "Shop", "Events", "More", "About", "Help"));
    EXPECT_THAT(soundsPlayed, ElementsAre(HasSubstr("toolbar_item_focus"), HasSubstr("toolbar_item_focus")));

    press(kRightKey);
    inApp([&] { bar->destroy(); });
    EXPECT_EQ(footprint(), before);
    EXPECT_EQ(g_KeyManager->getCurEntry(), 0);
}

TEST_F(ChineseToolBar, EnterRunsTheSelectedFunctionOrLeavesTheKeyToTheHall)
{
    const auto handedOn = listenTo(g_Event->HallEvent.HALL_TOOLBAR_HANDLER);
    ToolBar* bar = open(menus());
    focus(*bar, 1);
    keys({kEnterKey});
    EXPECT_EQ(handedOn->size(), 1);

    keys({kRightKey, kEnterKey});
    EXPECT_TRUE(shows("Coming soon."));
    EXPECT_EQ(handedOn->size(), 2);

    g_UserInfo->reset();
    keys({kDownKey, kEnterKey});
    EXPECT_TRUE(shows("Please log in first."));
    EXPECT_EQ(handedOn->size(), 3);

    logIn();
    keys({kEnterKey});
    EXPECT_TRUE(g_Director->isRunningScene(Scenes::FeedBackScene));
    EXPECT_EQ(handedOn->size(), 3);
}

TEST_F(ChineseToolBar, TheGamesTakeTheFocusAndTheHallsBarPassesItBetweenTheLists)
{
    const auto selected = listenTo(g_Event->HallEvent.GAME_SELECTED);
    const auto idsOf = [&] {
        std::vector<int> ids;
        for (const HallEntry& game : std::exchange(*selected, {}))
            ids.push_back(game.id);
        return ids;
    };
    auto* bar = open<HallToolBar>(gamesAndMenus());
    EXPECT_EQ(bar->getItems()[1]->getPos().x, 535);
    keys({kDownKey, kDownKey, kUpKey, kUpKey});
    EXPECT_THAT(idsOf(), ElementsAre(Texas, DDZ, DDZ, Texas));
    EXPECT_THAT(litItems(*bar), ElementsAre(Market));

    keys({kDownKey, kDownKey});
    EXPECT_THAT(litItems(*bar), ElementsAre(GameList));
    EXPECT_EQ(bar->getItems()[1]->getSelectedItemData()->id, PropMarket);

    bar->onNewerEvent();
    advance(kGlide);
    keys({kUpKey, kRightKey, kRightKey, kLeftKey, kDownKey});
    EXPECT_THAT(litItems(*bar), ElementsAre(GameList));
    EXPECT_EQ(idsOf().back(), DDZ);
    events().dispatch(g_Event->kEnterGameEvent);
    keys({kRightKey});
    EXPECT_THAT(litItems(*bar), ElementsAre(Market));
}

TEST_F(ChineseToolBar, TheCoinsRollAboveEverythingAndComeBack)
{
    using enum MoneyScroll;
    const auto heard = listenTo(g_Event->kMoneyScrollEvent);
    const auto before = footprint();
    ToolBar* bar = open({});
    const Text* coins = bar->find<Text>("moneyText");
    const Point home = coins->getAbsolutePos();

    events().dispatch(g_Event->kRedPacketAninPlayMoveMoney, {.startMoney = 50'500, .addMoney = 2000});
    advance(1000);
    EXPECT_EQ(coins->getText(), "51500");
    EXPECT_EQ(coins->getParent(), nullptr);
    EXPECT_EQ(coins->getAbsolutePos(), home);
    EXPECT_TRUE(shows("+2000"));

    bar->scrollMoney({.startMoney = 7, .addMoney = 0});
    advance(2100);
    EXPECT_THAT(*heard, ElementsAre(start, end, start, end));
    EXPECT_EQ(bar->find("moneyText")->getAbsolutePos(), home);
    EXPECT_EQ(coins->getText(), "52,500");
    EXPECT_FALSE(shows("+2000"));

    bar->scrollMoney({.startMoney = INT64_MAX, .addMoney = INT64_MAX});
    runFrames(5);
    inApp([&] { bar->destroy(); });
    EXPECT_EQ(heard->back(), end);
    EXPECT_EQ(footprint(), before);
}

TEST_F(ChineseToolBar, AListenerMayEndTheBarBetweenTwoRolls)
{
    const auto before = footprint();
    ToolBar* bar = open({});
    bar->scrollMoney({.startMoney = 1, .addMoney = 100});
    events().registerListener(g_Event->kMoneyScrollEvent, bar, [bar] { bar->destroy(); });
    inApp([&] { bar->scrollMoney({.startMoney = 1, .addMoney = 100}); });
    EXPECT_EQ(footprint(), before);
}

TEST_F(ChineseToolBar, AServersIdsAndFilesChooseNoPictureOutsideTheAssets)
{
    const std::string outside = (dataFolder() / "outside.png").string();
    platform::Bitmap(7, 7).savePng(outside);
    HallConfig config = gamesAndMenus();
    config.toolbar[2].id = -5;
    config.toolbar[2].lists = {{.display = true, .bg = outside, .light = "../outside.png"}};
    config.appgames = {{.id = 77, .display = true, .bg = "../outside.png", .light = outside}};
    g_DataManager->getHallData().setSelectedGameInfo(SelectedGame({.id = 77}));

    ToolBar* bar = open(config);
    for (const int place : {0, 1}) {
        for (DrawingBase* picture : bar->getItems()[place]->spinner->getChildren().at(0)->getChildren())
            EXPECT_GT(picture->getSize().width, 100);
    }
    EXPECT_EQ(footprint()["missing assets"], 0);
    EXPECT_THAT(
        open(readHallConfig({{"toolbar", {{{"display", 1}}, {{"display", 1}}}}}))->getItems(), IsEmpty());
}

TEST_F(ChineseToolBar, ASceneHandsTheFocusToTheNearestItemOfTheOtherRowWhileItRuns)
{
    TileScene* below = openScene(menus());
    const auto top = [&](int place) { return below->getTopItemList().at(place).selfEntry; };
    keys({kLeftKey, kUpKey});
    EXPECT_EQ(g_KeyManager->getCurEntry(), top(2));
    // Shop lies midway between the first two tiles, and is left before its highlight has arrived.
    for (const int key : {kRightKey, kDownKey, kDownKey})
        press(key);
    advance(kGlide);
    EXPECT_EQ(g_KeyManager->getCurEntry(), below->first + 1);
    EXPECT_FALSE(shows("Props"));

    g_UserInfo->setMoney(123'456);
    events().dispatch(g_Event->HallEvent.REFRESHUI, {.bg = "hall/bg/801.png"});
    EXPECT_TRUE(shows("123.4k"));

    below->stop();
    keys({kUpKey});
    EXPECT_EQ(g_KeyManager->getCurEntry(), below->first + 1);
    below->run();
    events().unRegisterAllEventByTarget(below);
    keys({kUpKey});
    EXPECT_EQ(g_KeyManager->getCurEntry(), top(1));
}

TEST_F(ChineseToolBar, ASceneGivesTheFocusBackWhereverItWas)
{
    auto* page = create<Node>();
    const int first = g_KeyManager->autoBind({page, page}, page, [] {});
    g_KeyManager->pushEntry(first);
    g_KeyManager->pushEntry(first + 1);
    const auto before = footprint();
    for (const HallConfig& config : {menus(), gamesAndMenus()}) {
        for (const int key : {kRightKey, kUpKey}) {
            openScene(config);
            keys({key});
            inApp([] { g_Director->popScene(); });
            EXPECT_EQ(g_KeyManager->getCurEntry(), first + 1)
                << config.toolbar.size() << " items, key " << key;
            EXPECT_EQ(footprint(), before);
        }
    }
}

} // namespace
} // namespace gamehall
