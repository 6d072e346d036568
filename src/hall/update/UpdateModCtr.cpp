#include "hall/update/UpdateModCtr.h"

#include "Rivulon/ProjectConfig.h"
#include "Rivulon/scrj.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "config/Endpoints.h"
#include "hall/common/download/HttpFileGrap.h"
#include "hall/common/http/HttpModule.h"
#include "hall/common/language/Language.h"
#include "hall/common/native/NativeCMD.h"
#include "hall/common/util/UIUtil.h"
#include "hall/global/GlobalManager.h"
#include "hall/main/HallScene.h"
#include "hall/update/UpdateDialog.h"
#include "hall/update/UpdateUtil.h"

namespace gamehall {
namespace {

GameVersion versionOf(int moduleId)
{
    const GameVersion* version = g_GlobalManager->getModuleManager()->getConfigByModuleId(moduleId);
    return version ? *version : GameVersion();
}

} // namespace

UpdateModCtr::UpdateModCtr(Options options)
    : m_updateHomePath(std::move(options.updateHomePath))
    , m_copyDir(std::move(options.copyDir))
    , m_isNewVersionReady(std::move(options.isNewVersionReady))
    , m_dictCacheData(loadModCache())
{
    events().registerListener(NativeCMD::J2L::UnZipFileForUpdate, this, &UpdateModCtr::onUnzipResult);
    events().registerListener(NativeCMD::J2L::CopyFolder, this, &UpdateModCtr::onCopyResult);
}

void UpdateModCtr::dtor()
{
    for (const auto& [path, transfer] : m_patchPathList)
        g_HttpFileGrap->cancleGrapFile(path);
    Object::dtor();
}

void UpdateModCtr::requestModConfig()
{
    const auto endpoints = UpdateConfig(g_ProjectConfig->verType);
    if (m_requested || !endpoints)
        return;
    Json versions = {{std::to_string(ModleConfig::Hall), updateVersionOf(ModleConfig::Hall)}};
    for (const auto& game : ModleConfig::GAME_CONFIG)
        versions[std::to_string(game.id)] = updateVersionOf(game.id);
    g_HttpModule->execute({.url = endpoints->SUBMOD_URL,
        .type = kHttpPost,
        .data = {{"apkVersion", checkint(g_BuildConfig->versionCode)}, {"gid", UpdateUtil::kUpadteGidStr()},
            {"scrVersion", versions}},
        .callback = handler(this, &UpdateModCtr::onModConfig)});
}

void UpdateModCtr::onModConfig(bool success, const Json& reply)
{
    m_requested = true;
    if (!success || m_modUpdateConfig)
        return;
    m_modUpdateConfig = readModUpdateConfig(field(reply, "result"));
    startBackgroundChains();
    checkHallModUpdate();
}

void UpdateModCtr::startBackgroundChains()
{
    if (m_isNewVersionReady() || hasHallModUpdate())
        return;
    for (auto& [id, update] : *m_modUpdateConfig) {
        if (!update.hasUpdate() || !update.isBackground())
            continue;
        UpdateUtil::trace(std::to_string(id) + g_Language->get("update_tips14"));
        doStep(update);
    }
}

const ModUpdate* UpdateModCtr::findUpdate(int modId) const
{
    return m_modUpdateConfig && m_modUpdateConfig->contains(modId) ? &m_modUpdateConfig->at(modId) : nullptr;
}

ModUpdate* UpdateModCtr::findUpdate(int modId)
{
    return const_cast<ModUpdate*>(std::as_const(*this).findUpdate(modId));
}

const ModUpdate* UpdateModCtr::getHallModConfig() const
{
    return findUpdate(ModleConfig::Hall);
}

bool UpdateModCtr::hasHallModUpdate() const
{
    const ModUpdate* hall = getHallModConfig();
    return hall && hall->hasUpdate();
}

void UpdateModCtr::checkHallModUpdate()
{
    if (!hasHallModUpdate() || m_updateDialog || m_moduleErrorFlag.contains(ModleConfig::Hall))
        return;
    ModUpdate& hall = *findUpdate(ModleConfig::Hall);
    if (hall.isBackground())
        grapModUpdatePatch(hall);
    else if (HallScene::running())
        showModUpdate(ModleConfig::Hall);
}

bool UpdateModCtr::hasModUpdate(int modId) const
{
    const ModUpdate* update = findUpdate(modId);
    if (!update || !update->hasUpdate() || update->isBackground() || m_isNewVersionReady()
        || hasHallModUpdate())
        return false;
    return update->isForced() || !m_moduleErrorFlag.contains(modId);
}

void UpdateModCtr::showModUpdate(int modId)
{
    const ModUpdate* update = findUpdate(modId);
    if (!update)
        return;
    const bool firstInstall = isFirstInstall(*update);
    m_curUpdateMod = modId;
    m_updateDialog = UpdateDialog::open({.title = "",
        .msg = g_Language->format(firstInstall ? "update_tips06" : "update_tips07", versionOf(modId).name,
            UpdateUtil::formatSize(update->totalSize())),
        .ignoreBack = update->isForced(),
        .btnText = g_Language->get(firstInstall ? "ok" : "update"),
        .btnAction = UpdateAction::Update,
        .tag = modId,
        .numText = counterText(1, *update),
        .roll = false,
        .showProgressFlag = false,
        .callBack = handler(this, &UpdateModCtr::onDialogClick),
        .closeCallBack = handler(this, &UpdateModCtr::closeDialog)});
}

void UpdateModCtr::onDialogClick(UpdateAction action, std::optional<int> tag)
{
    if (action == UpdateAction::Update) {
        if (ModUpdate* update = tag ? findUpdate(*tag) : nullptr)
            doStep(*update);
        return;
    }
    closeDialog();
    if (action == UpdateAction::Restart)
        scrj::callNative(NativeCMD::kRebootApp);
}

void UpdateModCtr::closeDialog()
{
    if (m_updateDialog)
        m_updateDialog->close();
    const std::optional<int> modId = std::exchange(m_curUpdateMod, std::nullopt);
    const ModUpdate* update = modId ? findUpdate(*modId) : nullptr;
    if (const ModPatch* patch = update ? update->currentPatch() : nullptr) {
        const std::string path = m_updateHomePath + patch->name;
        g_HttpFileGrap->cancleGrapFile(path);
        m_patchPathList.erase(path);
    }
}

void UpdateModCtr::refreshDialog(const ModUpdate& update, const UpdateDialogData& data)
{
    if (m_curUpdateMod == update.moduleId && m_updateDialog)
        m_updateDialog->refreshUI(data);
}

void UpdateModCtr::toast(const ModUpdate& update, std::string_view key) const
{
    if (m_curUpdateMod == update.moduleId)
        UIUtil::showToast({.msg = g_Language->get(key)});
}

void UpdateModCtr::changeDictCache(int moduleId, const std::function<void(ModCacheEntry&)>& change)
{
    ModCacheEntry& entry = m_dictCacheData[moduleId];
    const std::optional<std::string> stepBefore = entry.step;
    change(entry);
    if (entry.step != stepBefore)
        UpdateUtil::trace(g_Language->format("update_tips23", entry.step.value_or("")));
    entry.updateVersionCode = updateVersionOf(moduleId);
    storeModCache(m_dictCacheData);
}

int UpdateModCtr::updateVersionOf(int moduleId)
{
    return versionOf(moduleId).updateVersionCode;
}

std::string UpdateModCtr::counterText(int position, const ModUpdate& update)
{
    return g_Language->format("update_tips08", position, update.patchCount());
}

} // namespace gamehall
