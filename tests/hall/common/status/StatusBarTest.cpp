#include "hall/common/status/StatusBar.h"

#include "config/KeysConfig.h"
#include "hall/common/event/Event.h"
#include "support/Footprint.h"
#include "support/HallFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using GameStatusBar = HallFixture;

TEST_F(GameStatusBar, TheFocusWrapsAndEnterClicksItsItem)
{
    const auto before = footprint();
    auto* bar = create<StatusBar>();
    std::string clicks;
    events().registerListener(
        g_Event->kTVListItemDataChanged, bar, [&](int id) { clicks += std::to_string(id); });
    events().dispatch(g_Event->kStatusBarShow);
    press(kLeftKey);
    press(kEnterKey);
    for (const int id : {1, 2, 3}) {
        bar->addMenuItem({.icon = "hall/broadcast/msg_icon.png",
            .event = MenuItemData::dispatching(g_Event->kTVListItemDataChanged, id),
            .autoHide = id == 2});
    }
    for (const int key : {kLeftKey, kRightKey, kRightKey}) {
        EXPECT_TRUE(bar->isInMenu());
        press(key);
        press(kEnterKey);
    }
    EXPECT_EQ(clicks, "312");
    EXPECT_FALSE(bar->isInMenu());

    bar->destroy();
    runFrames();
    EXPECT_EQ(footprint(), before);
    EXPECT_FALSE(g_KeyManager->checkEntery(HallKeys::kStatusBar));
}

TEST_F(GameStatusBar, ComesBackFromOneSuspensionForEachShow)
{
    const std::map<char, EventId<>> steps{{'s', g_Event->kStatusBarShow}, {'h', g_Event->kStatusBarHide},
        {'p', g_Event->kStatusBarSuspend}, {'r', g_Event->kStatusBarResume}};
    const std::pair<std::string_view, bool> cases[] = {{"r", false}, {"ssh", false}, {"sp", false},
        {"sppr", true}, {"sprpr", false}, {"sprprspr", true}, {"sphr", false}};
    for (const auto& [story, shown] : cases) {
        auto* bar = create<StatusBar>();
        for (const char step : story)
            events().dispatch(steps.at(step));
        EXPECT_EQ(bar->isInMenu(), shown) << story;
        bar->destroy();
    }
}

} // namespace
} // namespace gamehall
