#include "hall/global/AcitivityCtr.h"

#include "Rivulon/api/Director.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "config/ActivitySkipConfig.h"
#include "config/Scenes.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/native/NativeCMD.h"
#include "hall/common/php/PHPManager.h"
#include "hall/common/util/UIUtil.h"
#include "hall/global/GlobalManager.h"
#include "hall/main/HallGameCtr.h"
#include "hall/update/UpdateCtr.h"
#include "platform/Log.h"

namespace gamehall {
namespace {

/// A game that has only just been loaded does not listen before the running dispatch has ended.
constexpr int kHandOnDelay = 100;

} // namespace

AcitivityCtr::AcitivityCtr()
    : mHallGameCtr(own<HallGameCtr>())
{
    events().registerListener(NativeCMD::kOnActivityEvent, this, &AcitivityCtr::onActivityEvent);
    // An activity may have paid out coins.
    events().registerListener(NativeCMD::onActivityClosed, this, [] { g_PHPManager->syncMoney(); });
}

void AcitivityCtr::onGameClick(int gameId)
{
    mHallGameCtr->onGameClick(gameId);
}

bool AcitivityCtr::gotoGameScene(int gameId)
{
    return mHallGameCtr->gotoGameScene(gameId);
}

void AcitivityCtr::onActivityEvent(const Json& request)
{
    const std::string target = checkstring(field(request, "target"));
    const auto jump = ActivitySkipConfig::find(target, checkstring(field(request, "desc")));
    if (!jump) {
        logInfo("The activity centre asks for the unknown target \"{}\"", target);
    } else if (jump->scene) {
        if (SceneKey(*jump->scene) == Scenes::HallScene)
            backToHall();
        else
            g_Director->popToRootScene();
        g_Director->runWithScene(*jump->scene);
        if (jump->dialog)
            g_DialogManager->showDialog(*jump->dialog);
    } else if (jump->modelId) {
        jumpToGame(*jump->modelId, !jump->desc.empty(), request);
    }
}

void AcitivityCtr::backToHall()
{
    g_Director->popToRootScene();
    // A game room takes the place of every scene, the hall's too. Under the hall or a game's lobby, it would
    // keep the player in a game that goes on without them, and whose turns take the keys pressed there.
    GameScene* root = g_Director->getRunningScene();
    if (root && root->isGameRoom()) {
        root->giveUp();
        g_Director->replaceScene(Scenes::HallScene);
    }
}

void AcitivityCtr::jumpToGame(int gameId, bool toItsLobby, const Json& request)
{
    if (g_GlobalManager->getUpdateCtr()->hasModUpdate(gameId)) {
        UIUtil::showToast({.msg = g_Language->get("game_start_failed_tips")});
    } else if (toItsLobby) {
        backToHall();
        onGameClick(gameId);
    } else if (gotoGameScene(gameId)) {
        const ActivityGoto jump{gameId, checkstring(field(request, "desc")), request};
        scheduler().performWithDelayGlobal(
            [jump] { events().dispatch(g_Event->kActivityGotoEvent, jump); }, kHandOnDelay);
    }
}

} // namespace gamehall
