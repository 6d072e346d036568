#include "support/HallFixture.h"

#include "app/MainCtr.h"
#include "hall/common/native/NativeEvent.h"

namespace gamehall {

HallFixture::HallFixture()
    : settings(loadSettings(services().files().assetFolder() / "settings.json"))
{
    startUp({});
}

void HallFixture::restartHall(Options options, const std::function<void()>& prepare)
{
    restart(std::move(options));
    startUp(prepare);
}

void HallFixture::startUp(const std::function<void()>& prepare)
{
    m_host = &ScriptedHost::install();
    if (prepare)
        prepare();
    const Runtime::EventScope event;
    const MainCtr startUp(settings);
}

void HallFixture::press(int key)
{
    const Runtime::EventScope event;
    g_NativeEvent->injectKey(key);
}

} // namespace gamehall
