// The steps of one module's chain: resume, download, unpack, copy.
#include "Rivulon/ProjectConfig.h"
#include "Rivulon/scrj.h"
#include "VeskEngine/core/System.h"
#include "hall/common/download/HttpFileGrap.h"
#include "hall/common/language/Language.h"
#include "hall/common/native/NativeCMD.h"
#include "hall/global/GlobalManager.h"
#include "hall/update/UpdateDialog.h"
#include "hall/update/UpdateModCtr.h"
#include "hall/update/UpdateUtil.h"
#include "platform/storage/FileIo.h"

namespace gamehall {
namespace {

using UpdateUtil::trace;

constexpr int kDownloadTimeoutMs = 15'000;

// The host's results beside those of DownloadResult.
constexpr int kWrongDigest = -1;
constexpr int kNoSpace = -2;
constexpr int kNoConnection = -3;

std::string_view downloadWarningKey(int result)
{
    switch (result) {
    case kHttpGetUpdateResultTimeout:
        return "connect_overtime";
    case kHttpGetUpdateResultError:
        return "file_erro";
    case kNoSpace:
        return "space_not_enough";
    case kNoConnection:
        return "connect_wrong";
    default:
        return "dont_know_erro";
    }
}

std::string_view unzipWarningKey(int result)
{
    if (result == kWrongDigest)
        return "update_tips21";
    return result == kNoSpace ? "space_not_enough" : "dont_know_erro";
}

bool awaitsStartUpCopy(const ModCacheEntry& entry)
{
    return entry.updateBackgroundCopy.value_or(false);
}

} // namespace

void UpdateModCtr::doStep(ModUpdate& update)
{
    const std::string step = resumeStep(update);
    if (step == ModStep::kDownload || step == ModStep::kFinish) {
        if (!grapModUpdatePatch(update))
            toast(update, "update_tips09");
    } else if (step == ModStep::kZip) {
        unzip(update);
    } else if (step != ModStep::kCopy) {
        toast(update, "update_tips10");
    } else if (!awaitsStartUpCopy(m_dictCacheData.at(update.moduleId))) {
        copy(update);
    }
}

/// Moves the module's position to where its saved entry says, and returns the step to take there.
std::string UpdateModCtr::resumeStep(ModUpdate& update)
{
    const auto saved = m_dictCacheData.find(update.moduleId);
    if (saved == m_dictCacheData.end() || saved->second.updateVersionCode != updateVersionOf(update.moduleId))
        return std::string(ModStep::kDownload);

    ModCacheEntry& entry = saved->second;
    const std::optional<int> position = update.positionOf(entry.name.value_or(""));
    if (!entry.step || !position) {
        clean(entry.zipFilePath.value_or(""), entry.zipDir.value_or(""));
        entry.updateBackgroundCopy = false;
        return std::string(ModStep::kDownload);
    }
    update.downloadIndex_ = entry.step == ModStep::kFinish ? *position + 1 : *position;
    // The server has replaced the patch since it was downloaded, as it will one that cannot be unpacked.
    if (entry.step == ModStep::kZip && entry.md5 != update.currentPatch()->md5)
        return std::string(ModStep::kDownload);
    return *entry.step;
}

bool UpdateModCtr::grapModUpdatePatch(ModUpdate& update)
{
    const ModPatch* patch = update.currentPatch();
    if (!patch) {
        trace(g_Language->get("update_tips15"));
        return false;
    }
    const std::string path = m_updateHomePath + patch->name;
    if (!patch->canBeFetched() || m_patchPathList.contains(path))
        return false;
    trace(g_Language->format("update_tips16", patch->name));
    changeDictCache(update.moduleId, [&](ModCacheEntry& entry) {
        entry.step = ModStep::kDownload;
        entry.name = patch->name;
    });

    UpdateDialogData data = UpdateUtil::progressData(0, {});
    data.msg =
        g_Language->format("update_tips17", update.downloadIndex_, UpdateUtil::formatSize(patch->fileSize));
    data.numText = counterText(update.downloadIndex_, update);
    data.ignoreBack = update.isForced();
    refreshDialog(update, data);

    const int serial = ++m_lastSerial;
    m_patchPathList[path] = {update.moduleId, serial};
    const auto onEnd = [this, path, serial](DownloadResult result) {
        if (ModUpdate* owner = findDownload(path, serial))
            onDownloadEnd(*owner, path, result);
    };
    const auto onProgress = [this, path, serial](double percent) {
        if (const ModUpdate* owner = findDownload(path, serial))
            refreshDialog(
                *owner, UpdateUtil::progressData(UpdateUtil::clampPercent(percent), "download_finish"));
    };
    g_HttpFileGrap->grapFile(
        patch->url, path, kDownloadTimeoutMs, handler(this, onEnd), handler(this, onProgress));
    return true;
}

void UpdateModCtr::grapNextPatch(ModUpdate& update)
{
    ++update.downloadIndex_;
    if (grapModUpdatePatch(update))
        return;
    // The dialog would otherwise stay on the last step, which no key can leave.
    onDownloadFailed(update, kHttpGetUpdateResultError);
    refreshDialog(update, {.ignoreBack = update.isForced()});
}

/// Null once the download has been cancelled; the host may report on it all the same.
ModUpdate* UpdateModCtr::findDownload(const std::string& path, int serial)
{
    const auto transfer = m_patchPathList.find(path);
    const bool running = transfer != m_patchPathList.end() && transfer->second.serial == serial;
    return running ? findUpdate(transfer->second.moduleId) : nullptr;
}

void UpdateModCtr::onDownloadEnd(ModUpdate& update, const std::string& path, int result)
{
    if (result <= 0)
        return onDownloadFailed(update, result);
    trace(g_Language->format("update_tips19", path));
    const ModPatch* patch = update.currentPatch();
    if (!patch)
        return trace(g_Language->get("config_empty"));
    trace(g_Language->format("update_tips20", patch->name));
    changeDictCache(update.moduleId, [&](ModCacheEntry& entry) {
        entry.step = ModStep::kZip;
        entry.zipFilePath = path;
        entry.zipDir = unpackFolder(update);
        entry.md5 = patch->md5;
    });
    unzip(update);
}

void UpdateModCtr::onDownloadFailed(const ModUpdate& update, int result)
{
    toast(update, "download_failed");
    fail(update, "update_tips18", downloadWarningKey(result));
}

void UpdateModCtr::unzip(ModUpdate& update)
{
    const ModCacheEntry& entry = m_dictCacheData.at(update.moduleId);
    const std::string path = entry.zipFilePath.value_or("");
    const std::string md5 = entry.md5.value_or("");
    // A host may take an empty digest to mean that there is nothing to test.
    if (md5.empty()) {
        m_patchPathList.erase(path);
        return onUnzipFailed(update, path, kWrongDigest);
    }
    showBusy(update, "update_tips11");
    m_patchPathList[path] = {update.moduleId, ++m_lastSerial};
    scrj::callNative(NativeCMD::kUnZipFileForUpdate,
        {{"zipFilePath", path}, {"md5", md5}, {"targetDir", entry.zipDir.value_or("")}});
}

void UpdateModCtr::onUnzipResult(const Json& event)
{
    const auto transfer = m_patchPathList.extract(checkstring(field(event, "zipFilePath")));
    ModUpdate* update = transfer ? findUpdate(transfer.mapped().moduleId) : nullptr;
    if (!update)
        return;
    if (const int result = checkint(field(event, "result")); result > 0)
        onUnzipped(*update, transfer.key());
    else
        onUnzipFailed(*update, transfer.key(), result);
}

void UpdateModCtr::onUnzipped(ModUpdate& update, const std::string& path)
{
    changeDictCache(update.moduleId, [&](ModCacheEntry& entry) {
        if (!awaitsStartUpCopy(entry))
            update.firstUncopied = update.downloadIndex_;
        entry.updateBackgroundCopy = update.isBackground();
        entry.step = ModStep::kCopy;
        entry.copyDir = m_copyDir;
    });
    clean(path, "");
    if (!update.isBackground())
        copy(update);
    else if (update.downloadIndex_ < update.patchCount())
        grapNextPatch(update);
}

void UpdateModCtr::onUnzipFailed(ModUpdate& update, const std::string& path, int result)
{
    // The unpack folder goes, and with it the earlier patches that were waiting there for the start-up copy.
    const bool losesPatches = awaitsStartUpCopy(m_dictCacheData.at(update.moduleId));
    const bool downloadsAgain = losesPatches || result == kWrongDigest;
    changeDictCache(update.moduleId, [&](ModCacheEntry& entry) {
        entry.updateBackgroundCopy = false;
        if (downloadsAgain)
            entry.step = ModStep::kDownload;
        if (losesPatches)
            entry.name = update.info[update.firstUncopied - 1].name;
    });
    clean(downloadsAgain ? path : "", unpackFolder(update));
    toast(update, isFirstInstall(update) ? "install_failed" : "update_failed");
    fail(update, "update_tips22", unzipWarningKey(result));
    refreshDialog(update, {.ignoreBack = false});
}

void UpdateModCtr::copy(const ModUpdate& update)
{
    showBusy(update, "update_tips13");
    m_copying.push_back(update.moduleId);
    scrj::callNative(NativeCMD::L2J::CopyFolder, {{"srcDir", unpackFolder(update)}, {"destDir", m_copyDir}});
}

void UpdateModCtr::onCopyResult(const Json& event)
{
    if (checkstring(field(event, "destDir")) != m_copyDir || m_copying.empty())
        return;
    const int moduleId = m_copying.front();
    m_copying.pop_front();
    ModUpdate* update = findUpdate(moduleId);
    if (!update || m_curUpdateMod != moduleId)
        return;
    if (checkint(field(event, "result")) > 0)
        return onCopied(*update);
    changeDictCache(moduleId, [](ModCacheEntry& entry) { entry.updateBackgroundCopy = false; });
    fail(*update, "update_tips24", "update_tips25");
    refreshDialog(*update, {.ignoreBack = false});
}

void UpdateModCtr::onCopied(ModUpdate& update)
{
    // First, so that the entry is stamped with the module's new version.
    g_GlobalManager->getModuleManager()->reloadConfig();
    changeDictCache(update.moduleId, [](ModCacheEntry& entry) { entry.step = ModStep::kFinish; });
    clean("", unpackFolder(update));
    if (update.downloadIndex_ < update.patchCount())
        grapNextPatch(update);
    else
        finish(update);
}

void UpdateModCtr::finish(const ModUpdate& update)
{
    const bool firstInstall = isFirstInstall(update);
    if (update.restart) {
        refreshDialog(update,
            {.msg = g_Language->get(firstInstall ? "update_tips26" : "update_tips27"),
                .ignoreBack = true,
                .btnText = g_Language->get("restart_game"),
                .btnAction = UpdateAction::Restart,
                .roll = false,
                .showProgressFlag = false,
                .warning = UpdateWarning{.visible = false}});
    } else {
        toast(update, firstInstall ? "install_finished" : "update_finish");
        closeDialog();
    }
    const int moduleId = update.moduleId;
    m_modUpdateConfig->erase(moduleId);
    scrj::callNative(NativeCMD::L2J::StopTaskThread);
}

void UpdateModCtr::showBusy(const ModUpdate& update, std::string_view messageKey)
{
    refreshDialog(update,
        {.msg = g_Language->format(messageKey, update.downloadIndex_),
            .ignoreBack = true,
            .numText = counterText(update.downloadIndex_, update),
            .roll = true,
            .showProgressFlag = true,
            .progressValue = 1,
            .progressText = g_Language->get("update_tips12")});
}

void UpdateModCtr::fail(const ModUpdate& update, std::string_view messageKey, std::string_view warningKey)
{
    m_moduleErrorFlag.insert(update.moduleId);
    refreshDialog(update,
        {.msg = g_Language->format(messageKey, update.downloadIndex_),
            .btnText = g_Language->get("close"),
            .btnAction = UpdateAction::Exit,
            .roll = false,
            .showProgressFlag = false,
            .warning = UpdateWarning{g_Language->get(warningKey), UpdateWarning::kRed}});
}

void UpdateModCtr::clean(const std::string& archive, const std::string& folder) const
{
    // A debug build keeps the files for inspection.
    if (g_ProjectConfig->DEBUG > 0)
        return trace(fmt::format("not deleted: {} {}", archive, folder));
    // The paths may come from the saved state.
    if (platform::isInside(m_updateHomePath, archive))
        System::removeFile(archive);
    if (platform::isInside(m_updateHomePath, folder))
        scrj::callNative(NativeCMD::L2J::DeleteFolder, {{"dir", folder}});
}

std::string UpdateModCtr::unpackFolder(const ModUpdate& update) const
{
    return fmt::format("{}{}/", m_updateHomePath, update.moduleId);
}

} // namespace gamehall
