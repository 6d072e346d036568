#include "games/texas/config/loadConfig.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "config/KeysConfig.h"
#include "games/texas/common/dialog/TexasDialog.h"
#include "games/texas/config/DialogConfig.h"
#include "games/texas/config/KeysConfig.h"
#include "games/texas/event/TeaxsEvent.h"
#include "games/texas/room/subView/QuickPop.h"

namespace gamehall {
namespace {

void registerViews()
{
    g_DialogManager->registerDialog<TexasDialog>(DialogConfig::Texas::TexasDialog);
    g_DialogManager->registerDialog<QuickPop>(DialogConfig::Texas::QuickPop);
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
