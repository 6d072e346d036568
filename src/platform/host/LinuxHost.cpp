#include "platform/host/LinuxHost.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/host/DeviceQueries.h"
#include "platform/host/HostProtocol.h"
#include "platform/host/QrImage.h"

#include <algorithm>

namespace gamehall::platform {
namespace {

constexpr int kLoginGuestOnly = 3;
constexpr int kGamePackageUnpacked = 4;

/// Returns the answer for a caller that waits for one, or null.
using Command = Json (*)(LinuxHost& host, const HostRequest& request);

template <Json (*Query)(Platform&)>
Json query(LinuxHost& host, const HostRequest&)
{
    return Query(host.platform());
}

template <void (Downloads::*Step)(const HostRequest&)>
Json download(LinuxHost& host, const HostRequest& request)
{
    (host.downloads().*Step)(request);
    return {};
}

template <Json (UpdateCommands::*Step)(const HostRequest&)>
Json update(LinuxHost& host, const HostRequest& request)
{
    return (host.updates().*Step)(request);
}

Json acknowledge(LinuxHost&, const HostRequest&)
{
    return {};
}

Json getSystemTime(LinuxHost& host, const HostRequest& request)
{
    return systemTime(host.platform(), request.text("format"));
}

/// The games are built in, so there is never anything left to unpack.
Json getGameFirstLoadStatus(LinuxHost&, const HostRequest&)
{
    return {{"status", kGamePackageUnpacked}};
}

Json saveDict(LinuxHost& host, const HostRequest& request)
{
    const std::string name = request.text("dictName");
    host.records().load(name);
    host.records()[name].setString(request.text("key"), request.text("value"));
    return {{"result", host.records().save(name) ? 1 : 0}};
}

Json loadDict(LinuxHost& host, const HostRequest& request)
{
    const std::string name = request.text("dictName");
    host.records().load(name);
    return host.records()[name].getString(request.text("key")).value_or("");
}

Json createQRImage(LinuxHost& host, const HostRequest& request)
{
    const auto file = resolveInside(host.platform().files().dataFolder(), request.text("filePath"));
    const bool written = file
        && writeQrImage(request.text("str"), checkint(field(request.params, "width")),
            checkint(field(request.params, "height")), *file);
    postHostEvent(host.platform(), "OnCreateQRImageResponse",
        {{"str", request.text("str")}, {"filePath", request.text("filePath")}, {"result", written}});
    return {};
}

Json reportError(LinuxHost&, const HostRequest& request)
{
    logError("reported: {}", request.text("msg"));
    return {};
}

Json reportEvent(LinuxHost&, const HostRequest& request)
{
    logInfo("event reported: {}", request.text("msg"));
    return {};
}

Json exitApp(LinuxHost& host, const HostRequest&)
{
    host.platform().requestExit();
    return {};
}

Json rebootApp(LinuxHost& host, const HostRequest&)
{
    host.platform().requestRestart();
    return {};
}

Json channelLogin(LinuxHost& host, const HostRequest&)
{
    postHostEvent(host.platform(), "onSDKLoginResult_", {{"status", kLoginGuestOnly}});
    return {};
}

/// Also the fate of every payment and voice-pad command: no answer, and so never a success.
Json unavailable(LinuxHost&, const HostRequest& request)
{
    logInfo("{} is not available on this host", request.method);
    return {};
}

Json hasMethod(LinuxHost& host, const HostRequest& request);

constexpr std::pair<std::string_view, Command> kCommands[] = {
    {"getDeviceInfo", query<deviceInfo>},
    {"getNetWorkTypeForScr", query<networkType>},
    {"getSDCardStateForScr", query<storageState>},
    {"getInternalSdcardPathForScr", query<internalStoragePath>},
    {"getStorageInfo", query<storageInfo>},
    {"getSystemTime", getSystemTime},
    {"getGameFirstLoadStatus", getGameFirstLoadStatus},
    {"SaveDict", saveDict},
    {"LoadDict", loadDict},
    {ImageDownloadNS::kCommand, download<&Downloads::getImage>},
    {"httpGetFile", download<&Downloads::getFile>},
    {"httpFileCancel", download<&Downloads::cancelFile>},
    {"patchUpdateDir", update<&UpdateCommands::patchUpdateDir>},
    {"getInternalUpdatePath", update<&UpdateCommands::getInternalUpdatePath>},
    {"unZipFileForUpdate", update<&UpdateCommands::unZipFileForUpdate>},
    {"CopyFolder", update<&UpdateCommands::copyFolder>},
    {"DeleteFolder", update<&UpdateCommands::deleteFolder>},
    {"verifyMD5", update<&UpdateCommands::verifyMD5>},
    {"mergeNewApk", update<&UpdateCommands::mergeNewApk>},
    {"patchApkInstall", update<&UpdateCommands::patchApkInstall>},
    // A task's thread ends with the task.
    {"StopTaskThread", acknowledge},
    {"CreateQRImage", createQRImage},
    {"reportError", reportError},
    {"reportEvent", reportEvent},
    {"ExitApp", exitApp},
    {"rebootApp", rebootApp},
    {"PlovixLogin", channelLogin},
    {"QuarnLogin", channelLogin},
    {"MendraLogin", channelLogin},
    {"CloseStartScreen", acknowledge},
    {"onLoginSuccess", acknowledge},
    {"NoticeUnBindMenuBackKey", acknowledge},
    {HostMethodNS::kCommand, hasMethod},
};

Command findCommand(std::string_view method)
{
    const auto* row = std::ranges::find(kCommands, method, [](const auto& other) { return other.first; });
    return row == std::end(kCommands) ? unavailable : row->second;
}

Json hasMethod(LinuxHost&, const HostRequest& request)
{
    return {{HostMethodNS::kHas, findCommand(request.text("method")) != unavailable}};
}

} // namespace

LinuxHost::LinuxHost(Platform& platform)
    : m_platform(platform)
    , m_downloads(platform)
    , m_updates(platform)
    , m_records(platform.files().dataFolder() / "host")
{
}

void LinuxHost::endRun()
{
    m_downloads.forgetAll();
    m_updates.forgetAll();
}

bool LinuxHost::call(std::string_view command)
{
    // The one command that also comes past the bridge.
    if (command == "RebootApp") {
        m_platform.requestRestart();
        return true;
    }
    if (command != HostCallNS::kCommand)
        return false;
    if (const std::optional<HostRequest> request = readHostRequest(m_platform)) {
        const Json answer = findCommand(request->method)(*this, *request);
        if (request->sync)
            writeHostAnswer(m_platform, answer);
    }
    return true;
}

} // namespace gamehall::platform
