// The hall's feature screens, opened from the toolbar's menus through the driver and against the practice
// server.
#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/api/Director.h"
#include "VeskEngine/ui/Text.h"
#include "config/KeysConfig.h"
#include "config/Settings.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/event/Event.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/UserInfo.h"
#include "hall/help/feedback/FeedBackDialog.h"
#include "support/PlayerFixture.h"

#include <fmt/format.h>

#include <set>

namespace gamehall {
namespace {

class FeatureScreens : public PlayerFixture {
protected:
    static int focus() { return g_KeyManager->getCurEntry(); }

    /// From the front page into the "More" menu, down to its entry with this many steps, and Enter.
    void openMore(int steps)
    {
        press({"up", "down"});
        for (int step = 0; step < steps; ++step)
            press({"down"});
        press({"enter"});
    }
};

TEST_F(FeatureScreens, TheSoundSettingsSwitchAndKeepTheirChoiceForTheNextLogin)
{
    startInHall();
    openMore(1);
    ASSERT_EQ(scene(), "AudioSettingScene");
    EXPECT_TRUE(shows("Background Music") && shows("sound"));
    EXPECT_EQ(focus(), HallKeys::kMusicSwitch);
    EXPECT_TRUE(shows("ON") && !shows("OFF"));

    press({"enter"});
    EXPECT_TRUE(g_AudioManager->isMusicPause());
    EXPECT_FALSE(g_AudioManager->isEffectPause());
    press({"down", "right"});
    EXPECT_EQ(focus(), HallKeys::kEffectSwitch);
    EXPECT_TRUE(g_AudioManager->isEffectPause());
    EXPECT_FALSE(shows("ON"));
    // Left flips it back, and Up and Down go no further than the two rows.
    press({"left", "down", "up", "up"});
    EXPECT_FALSE(g_AudioManager->isEffectPause());
    EXPECT_EQ(focus(), HallKeys::kMusicSwitch);
    EXPECT_EQ(g_DataManager->loadData("audioSetting"), Json({{"music", 1}, {"audio", 0}}));

    // Back leaves for the menu entry that opened the screen.
    press({"back"});
    EXPECT_EQ(scene(), "HallScene");
    EXPECT_TRUE(shows("Sounds"));
    press({"down", "down", "down"});
    EXPECT_EQ(focus(), HallKeys::kQuickStart);

    // Another run logs the same guest in, and the hall switches the music off again.
    startInHall();
    EXPECT_TRUE(g_AudioManager->isMusicPause());
    EXPECT_FALSE(g_AudioManager->isEffectPause());
}

TEST_F(FeatureScreens, TheFeedbackDialogShowsTheFeedbackPageAsACodeThatNamesTheUser)
{
    startInHall();
    // The default page is on this machine's own loopback, where a phone cannot open it: the dialog shows the
    // default picture, as where the environment has no page.
    press({"up", "down"});
    const int entry = focus();
    press({"enter"});
    ASSERT_EQ(dialog(), "FeedBackDialog");
    EXPECT_TRUE(shows("Questions or ideas?"));
    EXPECT_EQ(FeedBackDialog::address(), "");
    // The picture holds the focus while the dialog shows; OK gives it back to the menu, where the arrows lead
    // on.
    EXPECT_EQ(focus(), HallKeys::kFeedbackPicture);
    press({"left", "up", "right", "down"});
    EXPECT_EQ(dialog(), "FeedBackDialog");
    press({"enter"});
    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(focus(), entry);
    press({"down"});
    EXPECT_NE(focus(), entry);
    EXPECT_NE(focus(), 0);

    for (const std::string_view server : {"http://localhost:7080", "http://[::1]:7080", "http://127.0.0.2"}) {
        g_Settings->online.webServer = server;
        EXPECT_EQ(FeedBackDialog::address(), "") << server;
    }
    g_Settings->online.webServer = "http://192.168.1.20:7080";
    const std::string address = FeedBackDialog::address();
    EXPECT_TRUE(address.starts_with("http://192.168.1.20:7080/tvhall/tv_hall_online/static/feedback?mid="))
        << address;
    EXPECT_NE(address.find(fmt::format("mid={}&nick=", g_UserInfo->mid)), std::string::npos) << address;
    EXPECT_TRUE(address.ends_with("&ver=1.6.9&ext=2100002")) << address;
    // The host draws the code of that very address.
    press({"up", "enter"});
    ASSERT_EQ(dialog(), "FeedBackDialog");
    EXPECT_TRUE(driver().until(1000, [&] { return log.count("OnCreateQRImageResponse") > 0; }));
    EXPECT_GE(log.count(address), 1);
    press({"enter"});
    EXPECT_EQ(dialog(), "");

    // A nickname cannot add fields to the address or cut it short.
    g_UserInfo->nick = "A&mid=1 #x";
    EXPECT_NE(FeedBackDialog::address().find("nick=A%26mid%3D1%20%23x&ver="), std::string::npos);
}

TEST_F(FeatureScreens, TheAboutScreenShowsTheVersionsAndTheStatementAndHoldsItsFocus)
{
    startInHall();
    openMore(2);
    ASSERT_EQ(scene(), "AboutScene");
    EXPECT_TRUE(shows("About Us") && shows("lobby: 1.6.9") && shows("Texas: 1.3.1"));
    EXPECT_TRUE(shows("Game State") && shows("supplies the game statement"));
    EXPECT_FALSE(shows("terms of service"));
    EXPECT_EQ(focus(), HallKeys::kAboutStatement);
    press({"left", "right", "up", "down", "enter"});
    EXPECT_EQ(focus(), HallKeys::kAboutStatement);
    EXPECT_EQ(scene(), "AboutScene");
    press({"back"});
    EXPECT_EQ(scene(), "HallScene");
    EXPECT_TRUE(shows("About"));
}

TEST_F(FeatureScreens, TheProfileTakesARandomNameAndAnotherAvatarAndTheServerKeepsThem)
{
    startInHall();
    const std::string before = g_UserInfo->nick;
    openMore(3);
    ASSERT_EQ(scene(), "UserInfoScene");
    EXPECT_TRUE(shows("Profile") && shows(before) && shows("Gender: Male") && shows("Coins: 10,000"));
    EXPECT_EQ(focus(), HallKeys::kUserNick);

    // The dice draws a name; Save sends it, and the screen goes back to the hall, which says so.
    press({"right", "enter"});
    EXPECT_FALSE(shows(before));
    press({"down"});
    EXPECT_EQ(focus(), HallKeys::kUserSave);
    press({"enter"});
    ASSERT_TRUE(driver().until(1000, "Your profile has been saved."));
    EXPECT_EQ(scene(), "HallScene");
    const std::string drawn = g_UserInfo->nick;
    EXPECT_NE(drawn, before);
    EXPECT_EQ(practiceServer().hall().accounts().find(g_UserInfo->mid)->nick, drawn);

    // The focus is back on the menu's entry. Enter on the head opens the row of heads, Right picks the next,
    // and Back on the screen asks to save it.
    press({"enter"});
    ASSERT_EQ(scene(), "UserInfoScene");
    press({"left", "enter"});
    EXPECT_EQ(focus(), HallKeys::kUserHead);
    EXPECT_TRUE(shows("Left and Right choose an avatar"));
    press({"right", "right", "left", "enter"});
    EXPECT_FALSE(shows("Left and Right choose an avatar"));
    press({"down", "up", "back"});
    ASSERT_EQ(dialog(), "TVActionDialog");
    EXPECT_TRUE(shows("Save the changes to your profile?"));
    press({"enter"});
    ASSERT_TRUE(driver().until(1000, "Your avatar has been changed."));
    EXPECT_EQ(g_UserInfo->icon, 1'000'101);
    EXPECT_EQ(scene(), "HallScene");

    // With nothing changed, Back just leaves.
    press({"enter", "back"});
    EXPECT_EQ(scene(), "HallScene");
}

TEST_F(FeatureScreens, TheProfileReportsEachChangeAndItsSavingAndOpensTheStore)
{
    startInHall();
    openMore(3);
    ASSERT_EQ(scene(), "UserInfoScene");
    const auto reported = [this](std::string_view operation) {
        return log.count(
            fmt::format(R"("ev_id":"user","mid":{},"op_list":{{"{}":1}})", g_UserInfo->mid, operation));
    };
    // The head, the dice, the gender and the name, each opened or pressed once; Back leaves the head's row.
    press({"left", "enter", "back", "right", "right", "enter", "left", "down", "enter"});
    EXPECT_EQ(reported("click_image_modify"), 1);
    EXPECT_EQ(reported("click_nickname_dice"), 1);
    EXPECT_EQ(reported("click_sex_modify"), 1);
    EXPECT_EQ(reported("information_store_succeed"), 0);
    press({"right", "enter"});
    ASSERT_TRUE(driver().until(1000, "Your profile has been saved."));
    EXPECT_EQ(reported("information_store_succeed"), 1);

    press({"enter"});
    ASSERT_EQ(scene(), "UserInfoScene");
    press({"down", "down", "enter"});
    EXPECT_EQ(scene(), "MarketScene");
}

TEST_F(FeatureScreens, TheRedPacketsAreChosenWithTheRemoteAndThePracticeServerRefusesToSendThem)
{
    startInHall();
    // Past the store and the exchange.
    press({"up", "right", "right", "right", "down"});
    EXPECT_TRUE(shows("Red packets"));
    press({"enter"});
    ASSERT_EQ(scene(), "RedPacketSendScene");
    ASSERT_TRUE(driver().until(1000, "Jackpot"));
    EXPECT_TRUE(shows("Lucky") && shows("Fortune") && shows("Treasure") && shows("100,000 for 50 players"));
    EXPECT_TRUE(shows(g_UserInfo->nick.substr(0, 6)) && shows("10,000"));
    EXPECT_EQ(focus(), HallKeys::kRedPacket1);

    // Left and Right walk the four kinds as a ring; Up and Down stay.
    press({"right", "right", "right", "right", "up", "down"});
    EXPECT_EQ(focus(), HallKeys::kRedPacket1);
    press({"left"});
    EXPECT_EQ(focus(), HallKeys::kRedPacket4);

    // The jackpot holds more than the user has: the screen says so, and Back keeps the kind in focus.
    press({"enter"});
    ASSERT_EQ(dialog(), "TVActionDialog");
    EXPECT_TRUE(shows("This red packet holds 100,000 coins") && shows("have 10,000 coins."));
    EXPECT_FALSE(shows("keep at least"));
    press({"back"});
    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(focus(), HallKeys::kRedPacket4);

    press({"right", "enter"});
    ASSERT_EQ(dialog(), "TVActionDialog");
    EXPECT_TRUE(shows("Hand out 1,000 coins to 5 players?"));
    press({"enter"});
    EXPECT_TRUE(driver().until(1000, "the practice server has none"));
    EXPECT_TRUE(shows("The red packet was not sent."));
    EXPECT_EQ(g_UserInfo->money, 10'000);

    // Cancel sends nothing.
    press({"enter", "left", "enter"});
    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(scene(), "RedPacketSendScene");

    // While the toolbar rolls its count, the screen's own count is hidden.
    inApp([] { events().dispatch(g_Event->kMoneyScrollEvent, MoneyScroll::start); });
    EXPECT_FALSE(shows("10,000"));
    inApp([] { events().dispatch(g_Event->kMoneyScrollEvent, MoneyScroll::end); });
    EXPECT_TRUE(shows("10,000"));

    press({"back"});
    EXPECT_EQ(scene(), "HallScene");
    EXPECT_TRUE(shows("Red packets"));
}

TEST_F(FeatureScreens, TheRedPacketScreenKeepsTheNameClearOfTheCoinsAndEachCardInsideItsFrame)
{
    /// Where a node lies on the screen, in layout units.
    struct Box {
        double left, top, right, bottom;

        bool holds(const Box& inner) const
        {
            return inner.left >= left && inner.right <= right && inner.top >= top && inner.bottom <= bottom;
        }
        bool meets(const Box& other) const
        {
            return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
        }
        Box inset(double by) const { return {left + by, top + by, right - by, bottom - by}; }
    };
    const auto boxOf = [](const DrawingBase& node) {
        const Point at = node.getAbsolutePos();
        const Size size = node.getSize();
        return Box{at.x, at.y, at.x + size.width, at.y + size.height};
    };
    // The frame's gold line ends this far inside its picture.
    constexpr double kFrameInside = 10.5;

    startInHall();
    for (const std::string nick : {"Haydenze", "Brentaaaaaaaaaaa", "WWWWWWWWWWWWWWWW", "Bo"}) {
        SCOPED_TRACE(nick);
        inApp([&] { g_UserInfo->nick = nick; });
        press({"menu"});
        ASSERT_EQ(scene(), "RedPacketSendScene");
        ASSERT_TRUE(driver().until(1000, "Jackpot"));
        GameScene& screen = *g_Director->getRunningScene();
        const Box name = boxOf(*screen.find("nick"));
        EXPECT_FALSE(name.meets(boxOf(*screen.find("coinBg"))));
        EXPECT_TRUE(boxOf(*screen.find("user")).holds(name));
        EXPECT_TRUE(shows(nick.substr(0, 2)));

        std::set<double> nameSizes;
        std::set<double> shareSizes;
        for (int kind = 1; kind <= 4; ++kind) {
            SCOPED_TRACE(kind);
            DrawingBase& card = *screen.find(fmt::format("kind{}", kind));
            const Box inside = boxOf(*card.find("light")).inset(kFrameInside);
            const Box band = boxOf(*card.find("typeBg"));
            EXPECT_TRUE(inside.holds(band));
            EXPECT_TRUE(band.holds(boxOf(*card.find("name"))));
            EXPECT_TRUE(inside.holds(boxOf(*card.find("share"))));
            nameSizes.insert(card.find<Text>("name")->getRes().getStyle().fontSize);
            shareSizes.insert(card.find<Text>("share")->getRes().getStyle().fontSize);
        }
        // The cards look alike.
        EXPECT_EQ(nameSizes.size(), 1u);
        EXPECT_EQ(shareSizes.size(), 1u);
        for (const std::string_view arrow : {"right", "left", "up", "down"}) {
            press({arrow});
            EXPECT_NE(focus(), 0) << arrow;
        }
        press({"back"});
        ASSERT_EQ(scene(), "HallScene");
    }
}

TEST_F(FeatureScreens, ARedPacketThatTheUserCannotAffordLeadsToTheStore)
{
    startInHall();
    const auto reported = [this] { return log.count(R"("op_list":{"hongbao_to_store":1})"); };
    press({"up", "right", "right", "right", "down", "enter"});
    ASSERT_TRUE(driver().until(1000, "Jackpot"));

    // Lucky would leave too few coins: the store is offered, and Cancel stays.
    inApp([] { g_UserInfo->setMoney(1'100); });
    press({"enter"});
    ASSERT_EQ(dialog(), "TVActionDialog");
    EXPECT_TRUE(shows("You must keep at least 200 coins.") && shows("Store"));
    press({"right", "enter"});
    EXPECT_EQ(scene(), "RedPacketSendScene");
    EXPECT_EQ(reported(), 0);

    // Treasure holds more than the user has; OK on "Store" opens it, and Back comes back to the kind.
    press({"right", "right", "enter"});
    ASSERT_TRUE(shows("This red packet holds 20,000 coins") && shows("have 1,100 coins."));
    press({"enter"});
    ASSERT_EQ(scene(), "MarketScene");
    EXPECT_EQ(reported(), 1);
    EXPECT_TRUE(driver().until(3000, "Handful of coins"));
    press({"back"});
    ASSERT_EQ(scene(), "RedPacketSendScene");
    EXPECT_EQ(focus(), HallKeys::kRedPacket3);
    press({"left", "right", "right"});
    EXPECT_EQ(focus(), HallKeys::kRedPacket4);
    press({"back"});
    ASSERT_EQ(scene(), "HallScene");
    for (const char* arrow : {"up", "left", "right", "down"}) {
        press({arrow});
        EXPECT_NE(focus(), 0) << arrow;
    }
}

} // namespace
} // namespace gamehall
