#include "Rivulon/api/Director.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/ui/Image.h"
#include "config/DialogConfig.h"
#include "config/ModleConfig.h"
#include "config/Scenes.h"
#include "hall/gameData/DataManager.h"
#include "hall/redPacket/dialog/RedPacketAccountDialog.h"
#include "hall/redPacket/dialog/RedPacketAccountDialogCtr.h"
#include "platform/render/Renderer.h"
#include "support/Cjk.h"
#include "support/NetworkFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

class AccountDialog : public NetworkFixture {
protected:
    void open(RedPacketAccountData data)
    {
        g_DialogManager->closeDialog(DialogConfig::RedPacketAccountDialog);
        dialog = typeOf<RedPacketAccountDialog>(
            g_DialogManager->showDialog(DialogConfig::RedPacketAccountDialog, data));
    }

    /// The frames that the amount is drawn with, by their names less ".png".
    std::string glyphs()
    {
        std::string names;
        for (DrawingBase* glyph : dialog->find("gold_num_view")->getChildren().at(0)->getChildren()) {
            for (const auto& [name, frame] : *findSpriteSheet("hall/redPacket/redpacket_number_pin")) {
                if (typeOf<Image>(glyph)->getRes().getSubTextureCoord() == ImageSource(frame).frame)
                    names += name.substr(0, name.find('.')) + " ";
            }
        }
        return names;
    }

    Ref<RedPacketAccountDialog> dialog;
};

TEST_F(AccountDialog, AWinCountsUpToItsAmountAndALossShowsAtOnce)
{
    open({.goldNum = 25});
    runFrames(25);
    EXPECT_EQ(glyphs(), "plus_shine 2_shine 4_shine ");
    runFrames(10);
    EXPECT_EQ(glyphs(), "plus_shine 2_shine 5_shine ");

    open({.goldNum = 9'999});
    runFrames(80);
    EXPECT_EQ(glyphs(), "plus_shine 9_shine 9_shine 9_shine 9_shine ");
    EXPECT_TRUE(dialog->find("light")->getVisible());

    open({.goldNum = -12'345});
    EXPECT_EQ(glyphs(), "sub_gray 1_gray 2_gray point_gray 3_gray k_gray ");
    EXPECT_FALSE(dialog->find("light")->getVisible());

    open({});
    EXPECT_FALSE(dialog->find("gold_view")->getVisible());
    EXPECT_TRUE(dialog->find("tag_icon")->getVisible());
    advance(300);
    EXPECT_EQ(services().renderer().stats().missingPictures, 0);
}

TEST_F(AccountDialog, LongTextsAreCutAndFourRowsShow)
{
    open({.title = "Your results",
        .gameData = {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}},
        .btnText = "Continue",
        .config = RedPacketAccountDialogCtr::getDefaultConfig()});
    advance(300);
    EXPECT_THAT(texts(),
        testing::ElementsAre("Your r...", "a: ", "1", "b: ", "2", "c: ", "3", "d: ", "4", "Cont..."));
}

TEST_F(AccountDialog, EnterAndBackCloseItAndThenCallBack)
{
    std::vector<int> calls;
    const auto note = [&](int call) { calls.push_back(dialog ? -9 : call); };
    open({.backKeyCB = [&] { note(-1); }});
    press(kBackKey);
    open({.backKeyCB = [&] { note(-1); }, .enterKeyCB = note, .ignoreBack = true});
    press(kBackKey);
    press(kEnterKey);
    EXPECT_THAT(calls, testing::ElementsAre(-1, 0));
}

TEST_F(AccountDialog, TheSendButtonWorksOnlyWhileTheHallOffersRedPackets)
{
    int action = 0;
    open({.enterKeyCB = [&](int chosen) { action = chosen; },
        .config = GameAccountConfig{.eq = {.butType = "1"}}});
    press(kEnterKey);
    advance(300);
    EXPECT_TRUE(shows("Coming soon."));
    ASSERT_TRUE(dialog);

    const HallEntry send{.id = ModleConfig::SendRedPacket, .display = true, .enabled = true};
    g_DataManager->getHallData().setHallConfigInfo(
        {.toolbar = {{.id = ModleConfig::RedPacket, .display = true, .enabled = true, .lists = {send}}}});
    press(kEnterKey);
    EXPECT_TRUE(g_Director->isRunningScene(Scenes::RedPacketSendScene));
    EXPECT_EQ(action, 1);
}

TEST_F(AccountDialog, TheServersSettingsServeForAMinuteAndTheBuiltInOnesWhenItFails)
{
    connect();
    logIn();
    const Json good = {
        {"status", 0}, {"info", {{"id", "CoinStreamConf"}, {"data", {{"gt", {{"butTxt", "Send"}}}}}}}};
    open({.goldNum = 1});
    advance(300);
    receiveWebReply(PHPCMD::PHP_GET_CONFIG, good);
    EXPECT_TRUE(shows("OK")) << "nothing was asked";

    dialog->getCtr()->requestAccountConfig();
    receiveWebReply(PHPCMD::PHP_GET_CONFIG, {{"status", 0}, {"info", {{"id", "CoinStreamConf"}}}});
    EXPECT_TRUE(shows("OK"));
    EXPECT_THAT(withCjk(texts()), testing::IsEmpty());

    dialog->getCtr()->requestAccountConfig();
    receiveWebReply(PHPCMD::PHP_GET_CONFIG, good);
    sent();
    dialog->getCtr()->requestAccountConfig();
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(shows("Send"));

    // The built-in settings speak the edition's words.
    const GameAccountConfig builtIn = RedPacketAccountDialogCtr::getDefaultConfig();
    for (const auto* entry : {&builtIn.gt, &builtIn.eq, &builtIn.lt}) {
        EXPECT_FALSE(hasCjk(entry->tipTxt.value_or("")) || hasCjk(entry->butTxt.value_or("")));
        EXPECT_LE(entry->tipTxt.value_or("").size(), 18u) << "cut short";
    }

    services().clock().advance(std::chrono::seconds(60));
    dialog->getCtr()->requestAccountConfig();
    advance(5100);
    EXPECT_TRUE(shows("OK"));
    EXPECT_THAT(withCjk(texts()), testing::IsEmpty());
}

} // namespace
} // namespace gamehall
