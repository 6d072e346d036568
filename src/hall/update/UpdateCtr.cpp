#include "hall/update/UpdateCtr.h"

#include "Rivulon/ProjectConfig.h"
#include "Rivulon/scrj.h"
#include "VeskEngine/common/Log.h"
#include "VeskEngine/core/System.h"
#include "config/Endpoints.h"
#include "hall/common/download/HttpFileGrap.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/native/NativeCMD.h"
#include "hall/common/native/NativeTerminal.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/common/util/UIUtil.h"
#include "hall/gameData/DataManager.h"
#include "hall/update/UpdateDialog.h"
#include "hall/update/UpdateModCtr.h"
#include "hall/update/UpdateUtil.h"
#include "platform/Platform.h"

namespace gamehall {
namespace {

constexpr std::string_view kTag = "UpdateCtr";
constexpr int kDownloadTimeoutMs = 3000;
constexpr int kSecondsPerHour = 3600;

std::string updateFolder()
{
    if (NativeTerminal::isSDCardWritable())
        return System::getStorageUserPath() + "/";
    const std::string storage = NativeTerminal::getInternalSdcardPath();
    return storage + (storage.ends_with('/') ? "update/" : "/update/");
}

/// Where a module's new data goes, to be found before the built-in assets.
std::string internalUpdateFolder()
{
    if (System::getPlatform() == kPlatformWin32)
        return System::getStorageUpdatePath() + "/";
    const Json answer = parseJson(scrj::syncCallNative(NativeCMD::kGetInternalUpdatePath)).value_or(Json());
    return checkstring(field(answer, "internal_update_path"));
}

UpdateEndpoints endpoints()
{
    return UpdateConfig(g_ProjectConfig->verType).value_or(UpdateEndpoints());
}

bool isForced()
{
    return g_DataManager->getUpdateInfo().force;
}

UpdateWarning warning(std::string_view key, Color color)
{
    return {g_Language->get(key), color};
}

} // namespace

UpdateCtr::UpdateCtr()
    : m_updateHomePath(updateFolder())
{
    events().registerListener(g_Event->kUpdateCheck, this, &UpdateCtr::checkUpdate);
    events().registerListener(g_Event->kUpdateMergeApkResult, this, &UpdateCtr::onMergeResult);
    events().registerListener(g_Event->kUpdateVerifyMd5Result, this, &UpdateCtr::onVerifyResult);
    events().registerListener(g_Event->kUpdateInstallApkResult, this, &UpdateCtr::onInstallResult);
    scrj::callNative(NativeCMD::kPatchUpdateDir, {{"dirPath", m_updateHomePath}});
    m_local = UpdateManifest::read(localManifestFile())
                  .value_or(UpdateManifest{.ver = checkint(g_DataManager->getDeviceInfo().versionCode)});
    m_updateModCtr = own<UpdateModCtr>(UpdateModCtr::Options{.updateHomePath = m_updateHomePath,
        .copyDir = internalUpdateFolder(),
        .isNewVersionReady = handler(this, &UpdateCtr::isNewVersionReady)});
}

bool UpdateCtr::hasModUpdate(int modId) const
{
    return m_updateModCtr->hasModUpdate(modId);
}

void UpdateCtr::showModUpdate(int modId)
{
    m_updateModCtr->showModUpdate(modId);
}

UpdateModCtr* UpdateCtr::getUpdateModCtr() const
{
    return m_updateModCtr;
}

void UpdateCtr::refreshUI(const UpdateDialogData& data)
{
    if (m_updateDialog)
        m_updateDialog->refreshUI(data);
}

void UpdateCtr::checkUpdate()
{
    Log::d(kTag, "update check", NativeTerminal::isNetWorkAvailable() ? "the network is up" : "no network");
}

void UpdateCtr::fetchOrUpdate(bool forceUpdate)
{
    if (!m_grapConfiged || forceUpdate)
        grapUpdateConfig();
    else
        performUpdate();
}

void UpdateCtr::grapUpdateConfig()
{
    // The hour gets the request past caches.
    const std::string url = fmt::format("{}{}/{}.scr?t={}", endpoints().VERSION_URL,
        UpdateUtil::kUpadteGidStr(), m_local.ver, platform::current().clock().unixTime() / kSecondsPerHour);
    Log::d(kTag, "fetching the manifest", url);
    System::removeFile(fetchedManifestFile());
    g_HttpFileGrap->grapFile(url, fetchedManifestFile(), kDownloadTimeoutMs,
        handler(this, [this](DownloadResult result) { onManifestFetched(result > 0); }));
}

void UpdateCtr::onManifestFetched(bool fetched)
{
    m_grapConfiged = true;
    if (fetched) {
        const auto manifest = UpdateManifest::read(fetchedManifestFile());
        if (!manifest)
            return Log::d(kTag, "the manifest is invalid");
        m_remote = manifest;
    }
    if (!isNewVersionReady())
        return m_updateModCtr->requestModConfig();

    const std::string name = fmt::format(
        "update_{}_{}.{}", m_local.ver, m_remote->ver, m_remote->type == kUpdateType::Scr ? "zip" : "patch");
    m_patch = {.url = fmt::format("{}{}/{}", endpoints().PATCH_URL, UpdateUtil::kUpadteGidStr(), name),
        .file = m_updateHomePath + name,
        .newApk = fmt::format("{}{}.apk", m_updateHomePath, m_remote->ver)};
    performUpdate();
}

void UpdateCtr::performUpdate()
{
    if (!isNewVersionReady())
        m_updateModCtr->checkHallModUpdate();
    else if (m_remote->type == kUpdateType::Scr)
        grapUpdatePatch();
    else if (!m_updateDialog || !m_updateDialog->getVisible())
        showOffer();
}

void UpdateCtr::showOffer()
{
    m_updateDialog = UpdateDialog::open({.title = "",
        .msg = g_Language->format("update_tips01", UpdateUtil::formatSize(m_remote->size)),
        .ignoreBack = isForced(),
        .btnText = g_Language->get("update"),
        .btnAction = UpdateAction::Update,
        .numTextVisible = false,
        .showProgressFlag = false,
        .progressValue = 0,
        .progressText = "0%",
        .callBack = handler(this, &UpdateCtr::onDialogClick),
        .closeCallBack = handler(this, &UpdateCtr::onDialogClosed)});
}

void UpdateCtr::grapUpdatePatch()
{
    Log::d(kTag, "fetching the patch", m_patch.url);
    m_shownPercent = 0;
    g_HttpFileGrap->grapFile(m_patch.url, m_patch.file, kDownloadTimeoutMs,
        handler(this, [this](DownloadResult result) { onPatchFetched(result > 0); }),
        handler(this, &UpdateCtr::onPatchProgress));
    UpdateDialogData data = UpdateUtil::progressData(0, {});
    data.msg = g_Language->format("update_tips02", UpdateUtil::formatSize(m_remote->size));
    data.warning = UpdateWarning{.visible = false};
    refreshUI(data);
}

void UpdateCtr::onPatchProgress(double percent)
{
    percent = UpdateUtil::clampPercent(percent);
    if (percent <= m_shownPercent)
        return;
    m_shownPercent = percent;
    refreshUI(UpdateUtil::progressData(percent, "update_finish"));
}

void UpdateCtr::onPatchFetched(bool fetched)
{
    Log::d(kTag, "patch fetched", fetched);
    m_shownPercent = 0;
    if (!fetched)
        showEnd("update_tips03");
    else if (m_remote->type == kUpdateType::Scr)
        verifyMd5();
    else
        mergeNewApk();
}

void UpdateCtr::mergeNewApk()
{
    // A host may take an empty digest to mean that there is nothing to test.
    if (m_remote->patchMd5.empty() || m_remote->newApkMd5.empty())
        return onMergeResult(false);
    refreshUI({.warning = warning("merging_file", UpdateWarning::kWhite)});
    scrj::callNative(NativeCMD::kMergeNewApk,
        {{"patchPath", m_patch.file}, {"newApkPath", m_patch.newApk}, {"patchMD5", m_remote->patchMd5},
            {"newApkMD5", m_remote->newApkMd5}});
}

void UpdateCtr::onMergeResult(bool ok)
{
    Log::d(kTag, "merged", ok);
    System::removeFile(fetchedManifestFile());
    if (!ok) {
        System::removeFile(m_patch.file);
        System::removeFile(m_patch.newApk);
        return showEnd("merge_file_failed");
    }
    refreshUI({.btnText = g_Language->get("install"),
        .btnAction = UpdateAction::Install,
        .showProgressFlag = false,
        .warning = UpdateWarning{.visible = false}});
}

void UpdateCtr::verifyMd5()
{
    if (m_remote->patchMd5.empty())
        return onVerifyResult(false, m_patch.file);
    scrj::callNative(NativeCMD::kVerifyMD5, {{"filePath", m_patch.file}, {"MD5", m_remote->patchMd5}});
}

void UpdateCtr::onVerifyResult(bool ok, const std::string& filePath)
{
    if (filePath.empty() || filePath != m_patch.file)
        return;
    Log::d(kTag, "digest matches", ok);
    if (ok) {
        System::moveFile(fetchedManifestFile(), localManifestFile());
        return;
    }
    System::removeFile(m_patch.file);
    System::removeFile(fetchedManifestFile());
}

void UpdateCtr::install()
{
    if (std::exchange(m_isInstalling, true)) {
        UIUtil::showToast({.msg = g_Language->get("installing")});
        return;
    }
    refreshUI({.warning = warning("update_installing", UpdateWarning::kWhite)});
    scrj::callNative(NativeCMD::kPatchApkInstall, {{"newApkPath", m_patch.newApk}});
}

void UpdateCtr::onInstallResult(bool ok)
{
    Log::d(kTag, "installed", ok);
    if (ok)
        return showEnd({});
    m_isInstalling = false;
    for (const std::string& file : {m_patch.file, m_patch.newApk, fetchedManifestFile()})
        System::removeFile(file);
    // The package is gone, so the next try begins with the download.
    refreshUI({.btnText = g_Language->get("update"),
        .btnAction = UpdateAction::Update,
        .showProgressFlag = false,
        .warning = warning("install_failed", UpdateWarning::kRed)});
}

void UpdateCtr::showEnd(std::string_view warningKey)
{
    refreshUI({.btnText = g_Language->get(isForced() ? "exit_game" : "close"),
        .btnAction = UpdateAction::Exit,
        .showProgressFlag = false,
        .warning =
            warningKey.empty() ? UpdateWarning{.visible = false} : warning(warningKey, UpdateWarning::kRed)});
}

void UpdateCtr::onDialogClick(UpdateAction action)
{
    if (action == UpdateAction::Update)
        grapUpdatePatch();
    else if (action == UpdateAction::Install)
        install();
    else if (isForced())
        ToolsUtil::exitGame();
    else
        m_updateDialog->close();
}

void UpdateCtr::onDialogClosed()
{
    g_HttpFileGrap->cancleGrapFile(m_patch.file);
}

} // namespace gamehall
