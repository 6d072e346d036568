#include "hall/common/dialog/RunningTukDialog.h"

#include "Rivulon/ProjectConfig.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "config/DialogConfig.h"
#include "hall/common/event/Event.h"
#include "support/Footprint.h"
#include "support/NetworkFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using MascotDialog = NetworkFixture;

TEST_F(MascotDialog, TakesKeysOnlyOnItsTimeOutView)
{
    g_ProjectConfig->DEBUG = 1;
    const auto keys = listenTo(g_Event->kHandleTVSocketLoadingDialog);
    const auto before = footprint();
    g_DialogManager->showDialog(DialogConfig::RunningTukDialog);
    press(kBackKey);
    EXPECT_THAT(texts(), testing::ElementsAre("loading"));

    g_DialogManager->showDialog(DialogConfig::RunningTukDialog, {.showTimeoutView = true, .cmd = 0x2008});
    press(kLeftKey);
    EXPECT_TRUE(shows("request timeout") && shows("按确定重发cmd: 0x2008") && !shows("loading"));
    press(kEnterKey);
    EXPECT_THAT(*keys, testing::ElementsAre(kEnterKey));
    EXPECT_EQ(footprint(), before);
}

} // namespace
} // namespace gamehall
