#include "app/MainCtr.h"

#include "Rivulon/ImageCacheManager.h"
#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/api/Director.h"
#include "Rivulon/init.h"
#include "Rivulon/scheduler.h"
#include "Rivulon/scrj.h"
#include "Rivulon/tools/GameMonitor.h"
#include "VeskEngine/common/UploadDumpFile.h"
#include "VeskEngine/core/Dict.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/core/System.h"
#include "app/Wiring.h"
#include "config/ChannelConfig.h"
#include "config/KeysConfig.h"
#include "config/Scenes.h"
#include "config/Settings.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/download/HttpFileGrap.h"
#include "hall/common/event/Event.h"
#include "hall/common/fps/Framerate.h"
#include "hall/common/http/HttpModule.h"
#include "hall/common/language/Language.h"
#include "hall/common/native/NativeCMD.h"
#include "hall/common/native/NativeEvent.h"
#include "hall/common/native/NativeTerminal.h"
#include "hall/common/php/PHPManager.h"
#include "hall/common/php/TVPHPReader.h"
#include "hall/common/php/TVPHPWriter.h"
#include "hall/common/report/Report.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/ui/Simulate.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/UserInfo.h"
#include "hall/update/UpdateBackgroudCtr.h"
#include "platform/Platform.h"

namespace gamehall {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kLeakReportMs = 1000;
constexpr int kCrashServerAppId = 16;

void checkSDCard()
{
    if (NativeTerminal::getSDCardState() == NativeTerminal::s_sdcard_state_unknown)
        System::setUseRomToStorage();
}

/// Keeps a note of the build that first ran on this device.
void saveProjectConfig()
{
    constexpr std::string_view kKey = "projectConfig";
    Dict record("TVInfo");
    record.load();
    if (const auto saved = parseJson(record.getString(kKey)); saved && saved->is_structured())
        return;
    record.setString(kKey, toJsonText(g_ProjectConfig->toJson()));
    record.save();
}

void loadConfig()
{
    registerScenes();
    registerDialogs();
    registerGames();
    makeGlobal(g_ChannelConfig);
    g_KeyManager->setKeysMap(hallKeysMap());
}

void loadGameData()
{
    makeGlobal(g_UserInfo);
    makeGlobal(g_DataManager);
    g_ImageCacheManager->setFolderPicker([] {
        auto [path, hasSDcard] = g_DataManager->getDeviceInfo().getWirteablePath();
        return hasSDcard || path.empty() ? std::nullopt : std::optional(path);
    });
}

void loadCommon()
{
    makeGlobal(g_NativeEvent);
    loadLanguage();
    makeGlobal(g_AudioManager);
    makeGlobal(g_HttpFileGrap);
    makeGlobal(g_HttpModule);
    makeGlobal(g_Event);
    announceFrameworkEvents();
    makeGlobal(g_Report);
    // The socket announces its first state through g_Event, and the web API registers with the socket.
    makeGlobal(g_TVSocket);
    makeGlobal(g_TVPHPWriter);
    makeGlobal(g_TVPHPReader);
    makeGlobal(g_PHPManager);
}

/// The last six digits of the time, reversed, so that starts a second apart get seeds far apart.
uint64_t seedFromTime(int64_t seconds)
{
    constexpr int kDigits = 6;
    uint64_t seed = 0;
    for (int digit = 0; digit < kDigits; ++digit, seconds /= 10)
        seed = seed * 10 + static_cast<uint64_t>(seconds % 10);
    return seed;
}

void initialize()
{
    platform::Platform& platform = platform::current();
    platform.random().seed(seedFromTime(platform.clock().unixTime()));
    System::setEventResumeEnable(true);
    System::setEventPauseEnable(true);
    System::setIgnoreScrEventReleaseEnable(true);
    System::setFrameRate(kFramesPerSecond);
    System::setClearBackgroundEnable(true);
    System::setImageFilterPicker([] { return std::optional(kFilterLinear); });
}

void initDebug()
{
    const bool debugging = g_ProjectConfig->DEBUG > 0;
    if (debugging) {
        g_GameMonitor->start();
        scheduler().scheduleGlobal(
            [] { g_GameMonitor->update(GameMonitor::memLeaksInterval); }, kLeakReportMs);
        create<Framerate>()->show();
    }
    if (g_ProjectConfig->simulate)
        create<Simulate>();
    if (System::getPlatform() != kPlatformWin32) {
        System::setInt("log", debugging);
        System::setAndroidLogEnable(debugging);
    } else if (debugging) {
        // A tester's choice of debug level shows the whole log on the desktop's terminal too.
        System::setInt("log", 1);
    }
}

void engineDumpFileUpload()
{
    create<UploadDumpFile>(
        UploadDumpFile::Options{.appId = kCrashServerAppId, .server = g_Settings->crashServer})
        ->execute(true);
}

void syncNativeData()
{
    DeviceInfo& device = g_DataManager->getDeviceInfo();
    device.syncNativeData();
    if (device.appID)
        g_ProjectConfig->appid = *device.appID;
}

} // namespace

void loadFramework(const Settings& settings, bool isScrError)
{
    // First of all, because the first drawing fixes the layout scale.
    System::setLayoutWidth(CONFIG_SCREEN_WIDTH);
    System::setLayoutHeight(CONFIG_SCREEN_HEIGHT);
    makeGlobal(g_Settings, settings);
    loadProjectConfig(settings.project);
    loadRivulon(isScrError);
}

void loadLanguage()
{
    makeGlobal(g_Language);
    SceneLoader::setTextLookup(
        [](const std::string& key) { return std::optional<std::string>(g_Language->find(key)); });
}

MainCtr::MainCtr(const Settings& settings)
{
    loadFramework(settings, false);
    UpdateBackgroudCtr::doBackgroundUpdate();
    // The note in "TVInfo" is of the build's own values, without the saved settings.
    reloadProjectConfig();
    checkSDCard();
    saveProjectConfig();
    loadGameSetting();
    loadConfig();
    loadGameData();
    loadCommon();
    initialize();
    initDebug();
    engineDumpFileUpload();
    syncNativeData();
}

void MainCtr::run() const
{
    g_Director->runWithScene(Scenes::HallScene);
    scrj::callNative(NativeCMD::kCloseStartScreen);
}

} // namespace gamehall
