#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/ui/Text.h"
#include "config/KeysConfig.h"
#include "config/ModleConfig.h"
#include "hall/common/animation/MoveEffectAnim.h"
#include "hall/common/event/Event.h"
#include "hall/main/HallData.h"
#include "hall/main/HallScene.h"
#include "hall/main/HallSceneUI.h"
#include "hall/main/MenuFunctions.h"
#include "hall/toolbar_en/HallToolBarEn.h"
#include "hall/toolbar_en/HallToolBarItem.h"
#include "platform/render/Renderer.h"
#include "support/HallSceneFixture.h"

namespace gamehall {
namespace {

class EnglishToolBar : public HallSceneFixture {
protected:
    static Json menus()
    {
        return Json::parse(R"([
            {"id": 8000000, "title": "Gifts", "sort": 3, "lists": [
                {"id": 8000001, "title": "Send"}, {"id": 2000002, "title": "Props"}, {"id": 1, "title": "Odd"}]},
            {"id": 1000000, "title": "Games", "sort": 0},
            {"id": 2000000, "title": "Coins", "sort": "2", "lists": [{"id": 2000001, "title": "Never"}]},
            {"id": 5000000, "title": "Events", "sort": 1},
            {"id": "../../logo", "title": "A very long title", "sort": 4}])");
    }
    static const auto& items() { return HallScene::running()->getUI()->getToolBar()->getItems(); }
    static int focus() { return g_KeyManager->getCurEntry(); }
    void refresh(const HallRefresh& data)
    {
        inApp([&] { events().dispatch(g_Event->HallEvent.REFRESHUI, data); });
    }
    void TearDown() override { EXPECT_EQ(services().renderer().stats().missingPictures, 0); }
};

TEST_F(EnglishToolBar, TheKeysMoveThroughItemsAndDropDownsOnDesktopAndBox)
{
    for (const PlatformKind kind : {kPlatformWin32, kPlatformAndroid}) {
        restartNetwork({.kind = kind});
        enterHall(menus());
        ASSERT_EQ(items().size(), 3u);
        const int coins = items()[0]->getEntry();
        const int gifts = items()[1]->getEntry();
        const int send = items()[1]->getItemTxt(1)->getEntry();
        const int last = items()[2]->getEntry();
        const int page = HallKeys::kQuickStart;
        // A key, the entry that it leaves the focus on, and whether the drop-down is open then.
        const std::tuple<int, int, bool> steps[] = {{kUpKey, coins, false}, {kLeftKey, coins, false},
            {kDownKey, page, false}, {kUpKey, coins, false}, {kRightKey, gifts, true}, {kDownKey, send, true},
            {kUpKey, gifts, true}, {kDownKey, send, true}, {kMenuKey, gifts, true}, {kDownKey, send, true},
            {kRightKey, last, false}, {kRightKey, last, false}, {kLeftKey, gifts, true},
            {kDownKey, send, true}, {kDownKey, send + 1, true}, {kDownKey, send + 2, true},
            {kEnterKey, send + 2, true}, {kDownKey, page, false}};
        for (int step = 0; const auto& [key, entry, open] : steps) {
            pressSlowly({key});
            SCOPED_TRACE(++step);
            EXPECT_EQ(focus(), entry);
            EXPECT_EQ(shows("Send"), open);
            EXPECT_FALSE(shows("Never"));
        }
    }
}

TEST_F(EnglishToolBar, UpFromADropDownLetsItsFrameRiseToTheItemAndGo)
{
    enterHall(menus());
    const HallToolBarItem& gifts = *items()[1];
    const auto frame = [&]() -> const DrawingBase* {
        for (const DrawingBase* child : gifts.getChildren()) {
            if (dynamic_cast<const MoveEffectAnim*>(child))
                return child;
        }
        return nullptr;
    };
    pressSlowly({kUpKey, kRightKey, kDownKey});
    const double entryY = gifts.getItemTxt(1)->getPos().y;
    ASSERT_TRUE(frame());
    EXPECT_EQ(frame()->getPos().y, entryY);

    press(kUpKey);
    advance(150);
    ASSERT_TRUE(frame()) << "it glides before it goes";
    EXPECT_LT(frame()->getPos().y, entryY);
    EXPECT_GT(frame()->getPos().y, entryY - HallToolBarItem::kFrameDrop);
    advance(400);
    EXPECT_FALSE(frame());

    // Sideways the frame goes at once.
    pressSlowly({kDownKey});
    ASSERT_TRUE(frame());
    press(kRightKey);
    EXPECT_FALSE(frame());
}

TEST_F(EnglishToolBar, AnEntryLeftBeforeItsFrameArrivedStaysUnlit)
{
    enterHall(menus());
    const HallToolBarItem& gifts = *items()[1];
    const auto lit = [&](int index) {
        for (const DrawingBase* child : gifts.getItemTxt(index)->getChildren()) {
            if (const auto* text = dynamic_cast<const Text*>(child))
                return text->getRes().getStyle().color == Color{255, 255, 255};
        }
        return false;
    };
    pressSlowly({kUpKey, kRightKey});
    // Up at a thumb's pace, while the frame still glides down to the first entry.
    press(kDownKey);
    advance(150);
    press(kUpKey);
    advance(1000);
    EXPECT_EQ(focus(), gifts.getEntry());
    EXPECT_FALSE(lit(1));

    pressSlowly({kDownKey});
    EXPECT_TRUE(lit(1));
}

TEST_F(EnglishToolBar, UpToTheToolBarLeavesThePanelsLitAsTheyWere)
{
    enterHall(menus());
    advance(400);
    DrawingBase& page = *HallScene::running()->getUI();
    pressSlowly({kUpKey});
    EXPECT_FALSE(page.find("startShape")->getVisible());
    EXPECT_TRUE(page.find("lobbyShape")->getVisible());
}

TEST_F(EnglishToolBar, WithoutItemsTheFocusStaysOnThePage)
{
    enterHall();
    pressSlowly({kUpKey});
    EXPECT_EQ(focus(), HallKeys::kQuickStart);
}

TEST_F(EnglishToolBar, ADeletedDropDownIsBuiltAnewWhenItsItemIsSelected)
{
    enterHall(menus());
    HallToolBarItem& item = *items()[1];
    const int entries = item.getItemNum();
    inApp([&] { item.deleteSpinner(); });
    EXPECT_EQ(item.getItemNum(), 0);
    pressSlowly({kUpKey, kRightKey, kDownKey});
    ASSERT_EQ(item.getItemNum(), entries);
    EXPECT_EQ(focus(), item.getItemTxt(1)->getEntry());
}

TEST_F(EnglishToolBar, ARefreshReplacesWhatItCarries)
{
    enterHall();
    refresh({.nick = "Margaret", .money = 99'999});
    EXPECT_TRUE(shows("Margar...") && shows("99,999"));
    refresh({.money = 123'456});
    EXPECT_TRUE(shows("Margar...") && shows("123.4k"));

    const int drawings = services().renderer().stats().drawings;
    for (const int icon : {1000101, 42, -1})
        refresh({.icon = icon, .bg = "../../settings.json"});
    EXPECT_EQ(services().renderer().stats().drawings, drawings);
}

TEST_F(EnglishToolBar, TheTitlesShareTheSizeAtWhichTheLongestFits)
{
    const auto sizes = [] {
        std::vector<double> sizes;
        for (const Ref<HallToolBarItem>& item : items())
            sizes.push_back(item->find<Text>("text")->getRes().getStyle().fontSize);
        return sizes;
    };
    // The practice server's menus, "Exchange" among them, and then ones whose titles all fit.
    enterHall(Json::parse(R"([{"id": 6000000, "title": "More"}, {"id": 2000000, "title": "Store"},
        {"id": 7000000, "title": "Exchange", "lists": [{"id": 7000001, "title": "Tickets"},
            {"id": 7000002, "title": "Diamonds"}, {"id": 7000003, "title": "A redeem code of gold"}]},
        {"id": 8000000, "title": "Gifts"}])"));
    ASSERT_EQ(items().size(), 4u);
    EXPECT_THAT(sizes(), testing::Each(testing::Eq(sizes().front())));
    EXPECT_LT(sizes().front(), HallToolBarItem::kTitleSize);
    // So do the entries of a drop-down, among themselves.
    const HallToolBarItem& exchange = *items()[2];
    std::vector<double> entrySizes;
    for (int index = 1; index <= exchange.getItemNum(); ++index) {
        for (DrawingBase* child : exchange.getItemTxt(index)->getChildren()) {
            if (const auto* text = dynamic_cast<const Text*>(child))
                entrySizes.push_back(text->getRes().getStyle().fontSize);
        }
    }
    ASSERT_EQ(entrySizes.size(), 3u);
    EXPECT_THAT(entrySizes, testing::Each(testing::Eq(entrySizes.back())));
    EXPECT_LT(entrySizes.back(), HallToolBarItem::kTitleSize);
    restartNetwork({});
    enterHall(Json::parse(R"([{"id": 8000000, "title": "Gifts"}, {"id": 2000000, "title": "Store"}])"));
    EXPECT_THAT(sizes(), testing::ElementsAre(HallToolBarItem::kTitleSize, HallToolBarItem::kTitleSize));
}

TEST_F(EnglishToolBar, EveryScreenOfTheMenusOpensAndIsLeftByBack)
{
    enterHall(menus());
    pressSlowly({kUpKey, kEnterKey});
    EXPECT_TRUE(shows("Store"));
    pressSlowly({kRightKey, kBackKey});
    EXPECT_EQ(focus(), items()[0]->getEntry());

    const std::pair<int, std::string_view> screens[] = {{ModleConfig::Userinfo, "Profile"},
        {ModleConfig::About, "About Us"}, {ModleConfig::AudioSetting, "Sounds"},
        {ModleConfig::ExchangeCode, "Exchange"}, {ModleConfig::SendRedPacket, "Red Packets"},
        {ModleConfig::AppInfo, "1.3.1 updateVersionCode 10"}};
    for (const auto& [id, text] : screens) {
        inApp([entry = HallEntry{.id = id}] { MenuFunctions::open(entry); });
        EXPECT_TRUE(shows(text)) << text;
        press(kBackKey);
        EXPECT_EQ(scene(), "HallScene");
    }
}

TEST_F(EnglishToolBar, TheActivityEntryOpensTheHostsCentreOrShowsARedPacket)
{
    enterHall();
    inApp(MenuFunctions::openActivityCentre);
    EXPECT_TRUE(shows("You have received a red packet!") && shows("15,000"));

    restartNetwork({.kind = kPlatformAndroid});
    enterHall();
    inApp(MenuFunctions::openActivityCentre);
    EXPECT_EQ(host().callsOf("activityStart").at(0)["mid"], kMid);
    EXPECT_EQ(g_UserInfo->money, 5000);
}

} // namespace
} // namespace gamehall
