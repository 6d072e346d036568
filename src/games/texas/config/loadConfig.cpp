#include "games/texas/config/loadConfig.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/api/Director.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "config/KeysConfig.h"
#include "games/texas/common/dialog/TexasDialog.h"
#include "games/texas/config/DialogConfig.h"
#include "games/texas/config/KeysConfig.h"
#include "games/texas/config/Scenes.h"
#include "games/texas/event/TeaxsEvent.h"
#include "games/texas/main/subView/SettleDialog.h"
#include "games/texas/main_en/TexasMainEnScene.h"
#include "games/texas/room/TexasRoomScene.h"
#include "games/texas/room/subView/BuyChipsDialog.h"
#include "games/texas/room/subView/CardTypeDialog.h"
#include "games/texas/room/subView/LoadingView.h"
#include "games/texas/room/subView/PlayerInfoDialog.h"
#include "games/texas/room/subView/QuickPop.h"
#include "games/texas/room/subView/RoomMenu.h"
#include "games/texas/room/subView/TexasRoomDialog.h"

namespace gamehall {
namespace {

void registerViews()
{
    g_Director->registerScene<TexasRoomScene>(Scenes::Texas::Room);
    g_DialogManager->registerDialog<TexasDialog>(DialogConfig::Texas::TexasDialog);
    g_DialogManager->registerDialog<QuickPop>(DialogConfig::Texas::QuickPop);
    g_DialogManager->registerDialog<TexasRoomDialog>(DialogConfig::Texas::TexasRoomDialog);
    g_DialogManager->registerDialog<CardTypeDialog>(DialogConfig::Texas::CardTypeDialog);
    g_DialogManager->registerDialog<LoadingView>(DialogConfig::Texas::LoadingView);
    g_DialogManager->registerDialog<BuyChipsDialogDialog>(DialogConfig::Texas::BuyChips);
    g_DialogManager->registerDialog<PlayerInfoDialog>(DialogConfig::Texas::PlayerInfoDialog);
    g_DialogManager->registerDialog<RoomMenu>(DialogConfig::Texas::RoomMenu);
    g_DialogManager->registerDialog<SettleDialog>(DialogConfig::Texas::SettleDialog);
    g_Director->registerScene<TexasMainEnScene>(Scenes::Texas::Main);
}

void mergeKeys()
{
    KeysMap keys = texasKeysMap();
    keys.merge(hallKeysMap());
    g_KeyManager->setKeysMap(keys);
}

} // namespace

void loadTexasConfig()
{
    if (TeaxsEvent)
        return;
    makeGlobal(TeaxsEvent);
    registerViews();
    mergeKeys();
}

} // namespace gamehall
