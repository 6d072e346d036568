// The hall's feature screens, opened from the toolbar's menus through the driver and against the practice
// server.
#include "Rivulon/TVHandler/KeyManager.h"
#include "config/KeysConfig.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/UserInfo.h"
#include "hall/help/feedback/FeedBackDialog.h"
#include "support/PlayerFixture.h"

#include <fmt/format.h>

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
    EXPECT_TRUE(shows("Background Music") && shows("Sound effects"));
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
    press({"down", "down"});
    EXPECT_EQ(focus(), HallKeys::kQuickStart);

    // Another run logs the same guest in, and the hall switches the music off again.
    startInHall();
    EXPECT_TRUE(g_AudioManager->isMusicPause());
    EXPECT_FALSE(g_AudioManager->isEffectPause());
}

TEST_F(FeatureScreens, TheFeedbackDialogShowsTheFeedbackPageAsACodeThatNamesTheUser)
{
    startInHall();
    openMore(0);
    ASSERT_EQ(dialog(), "FeedBackDialog");
    EXPECT_TRUE(shows("Questions or ideas?"));
    const std::string address = FeedBackDialog::address();
    EXPECT_TRUE(
        address.starts_with("http://127.0.0.1:") && address.find("/feedback?mid=") != std::string::npos)
        << address;
    EXPECT_NE(address.find(fmt::format("mid={}&nick=", g_UserInfo->mid)), std::string::npos) << address;
    EXPECT_TRUE(address.ends_with("&ver=1.6.9&ext=2100002")) << address;
    // The host has drawn the code of that very address.
    EXPECT_TRUE(driver().until(1000, [&] { return log.count("OnCreateQRImageResponse") > 0; }));
    EXPECT_GE(log.count(address), 1);
    press({"enter"});
    EXPECT_EQ(dialog(), "");

    // A nickname cannot add fields to the address or cut it short.
    g_UserInfo->nick = "A&mid=1 #x";
    EXPECT_NE(FeedBackDialog::address().find("nick=A%26mid%3D1%20%23x&ver="), std::string::npos);
}

} // namespace
} // namespace gamehall
