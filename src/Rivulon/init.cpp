#include "Rivulon/init.h"

#include "Rivulon/ImageCacheManager.h"
#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/TVLogManager.h"
#include "Rivulon/UICreater.h"
#include "Rivulon/actions/ActionObject.h"
#include "Rivulon/api/Director.h"
#include "Rivulon/tools/GameMonitor.h"
#include "Rivulon/ui/dialog/DialogManager.h"

namespace gamehall {
namespace {

constinit Global<TVLogManager> g_LogManager;

} // namespace

void loadRivulon(bool isScrError)
{
    makeGlobal(g_LogManager, isScrError);
    makeGlobal(g_ActionManager);
    scheduler();
    makeGlobal(g_Director);
    makeGlobal(g_UICreater);
    makeGlobal(g_KeyManager).setKeysMap(defaultKeysMap());
    makeGlobal(g_GameMonitor);
    makeGlobal(g_DialogManager);
    makeGlobal(g_ImageCacheManager).gcCache();
}

} // namespace gamehall
