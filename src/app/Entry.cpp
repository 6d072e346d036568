#include "app/Entry.h"

#include "app/MainCtr.h"
#include "hall/common/error/TVErrorView.h"
#include "hall/common/native/NativeEvent.h"
#include "hall/common/report/Report.h"
#include "platform/Log.h"

namespace gamehall {

void startRun(const Settings& settings)
{
    logInfo("starting the hall");
    MainCtr(settings).run();
}

void startErrorScreen(const Settings& settings)
{
    // This run begins empty: the objects and the connection of the failed one have ended with it.
    loadFramework(settings, true);
    loadLanguage();
    makeGlobal(g_NativeEvent);
    makeGlobal(g_Report);
    create<TVErrorView>()->addToRoot();
}

} // namespace gamehall
