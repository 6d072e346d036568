#include "app/Application.h"
#include "app/FrameLoop.h"
#include "app/Launch.h"
#include "platform/CrashDump.h"

int main(int argc, char** argv)
{
    using namespace gamehall;
    return launch(argc, argv, [](const Options& options) {
        Application application(options, Application::Mode::Window);
        platform::writeDumpOnCrash(application.platform().dumpFile());
        FrameLoop(application).run();
        return !application.hasFailed();
    });
}
