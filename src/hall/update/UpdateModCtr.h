#pragma once

#include "VeskEngine/core/Callback.h"
#include "hall/update/ModCache.h"
#include "hall/update/ModUpdateConfig.h"

#include <deque>
#include <set>

namespace gamehall {

class UpdateDialog;
enum class UpdateAction;
struct UpdateDialogData;

/// Keeps the data of the hall and the games up to date. Each module with an update runs a chain: download a
/// patch, unpack it, copy it into place, go on to the next. A foreground chain runs in the update dialog; a
/// background chain is silent and leaves the copy to the next start-up. Every step is saved, so that an
/// interrupted chain resumes where it was.
class UpdateModCtr : public Object {
public:
    struct Options {
        /// Holds the archives and the unpack folders. Both folders end in "/".
        std::string updateHomePath;
        std::string copyDir;
        /// While the application has an update of its own, the modules wait.
        Callback<bool()> isNewVersionReady;
    };

    explicit UpdateModCtr(Options options);

    /// Asks the server, once in a run, and starts the updates that need no key press.
    void requestModConfig();

    /// Whether the game has a foreground update to offer now.
    bool hasModUpdate(int modId) const;
    void showModUpdate(int modId);

    void checkHallModUpdate();
    bool hasHallModUpdate() const;
    const ModUpdate* getHallModConfig() const;

protected:
    void dtor() override;

private:
    /// A download or an unpack. The serial tells a download from an earlier, cancelled one of the same file.
    struct Transfer {
        int moduleId = 0;
        int serial = 0;
    };

    // The configuration, the dialog and the saved state.
    void onModConfig(bool success, const Json& reply);
    void startBackgroundChains();
    const ModUpdate* findUpdate(int modId) const;
    ModUpdate* findUpdate(int modId);
    void onDialogClick(UpdateAction action, std::optional<int> tag);
    void closeDialog();
    /// These two do nothing unless the module is the one in the dialog.
    void refreshDialog(const ModUpdate& update, const UpdateDialogData& data);
    void toast(const ModUpdate& update, std::string_view key) const;
    /// Changes the module's entry, stamps it with the module's version and stores the whole state.
    void changeDictCache(int moduleId, const std::function<void(ModCacheEntry&)>& change);
    static int updateVersionOf(int moduleId);
    static bool isFirstInstall(const ModUpdate& update) { return updateVersionOf(update.moduleId) == 0; }
    static std::string counterText(int position, const ModUpdate& update);

    // The chain, in UpdateModCtr_chain.cpp.
    void doStep(ModUpdate& update);
    std::string resumeStep(ModUpdate& update);
    bool grapModUpdatePatch(ModUpdate& update);
    void grapNextPatch(ModUpdate& update);
    ModUpdate* findDownload(const std::string& path, int serial);
    void onDownloadEnd(ModUpdate& update, const std::string& path, int result);
    void onDownloadFailed(const ModUpdate& update, int result);
    void unzip(ModUpdate& update);
    void onUnzipResult(const Json& event);
    void onUnzipped(ModUpdate& update, const std::string& path);
    void onUnzipFailed(ModUpdate& update, const std::string& path, int result);
    void copy(const ModUpdate& update);
    void onCopyResult(const Json& event);
    void onCopied(ModUpdate& update);
    void finish(const ModUpdate& update);
    void showBusy(const ModUpdate& update, std::string_view messageKey);
    /// Sets the module's error flag and leaves the dialog with a button that closes it.
    void fail(const ModUpdate& update, std::string_view messageKey, std::string_view warningKey);
    void clean(const std::string& archive, const std::string& folder) const;
    std::string unpackFolder(const ModUpdate& update) const;

    std::string m_updateHomePath;
    std::string m_copyDir;
    Callback<bool()> m_isNewVersionReady;
    std::optional<ModUpdateConfig> m_modUpdateConfig;
    ModCache m_dictCacheData;
    /// By the path of the archive.
    std::map<std::string, Transfer> m_patchPathList;
    int m_lastSerial = 0;
    /// The modules whose copy the host has yet to report, oldest first. Its event does not name them.
    std::deque<int> m_copying;
    std::set<int> m_moduleErrorFlag;
    bool m_requested = false;
    /// The module in the dialog.
    std::optional<int> m_curUpdateMod;
    Ref<UpdateDialog> m_updateDialog;
};

} // namespace gamehall
