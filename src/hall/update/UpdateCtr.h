#pragma once

#include "VeskEngine/core/Object.h"
#include "hall/update/UpdateManifest.h"

#include <string_view>

namespace gamehall {

class UpdateDialog;
class UpdateModCtr;
enum class UpdateAction;
struct UpdateDialogData;

/// Updates the application itself, chooses the folders of every update, and owns the controller of the module
/// updates. The global manager makes the one instance.
class UpdateCtr : public Object {
public:
    UpdateCtr();

    /// Only tests that the network is up: this edition does not go on to fetchOrUpdate().
    void checkUpdate();
    /// Fetches the manifest unless a fetch has answered in this run; otherwise acts on the one it has.
    void fetchOrUpdate(bool forceUpdate = false);
    /// Fetches the server's manifest, then updates the application or asks for the modules' updates.
    void grapUpdateConfig();
    void performUpdate();

    bool isNewVersionReady() const { return m_remote && m_local.ver < m_remote->ver; }
    int getUpdateVersionCode() const { return m_local.ver; }

    /// Whether the game has an update to offer before it is opened.
    bool hasModUpdate(int modId) const;
    void showModUpdate(int modId);
    UpdateModCtr* getUpdateModCtr() const;

    /// Does nothing while no dialog is open.
    void refreshUI(const UpdateDialogData& data);

private:
    void onManifestFetched(bool fetched);
    void showOffer();
    void grapUpdatePatch();
    void onPatchProgress(double percent);
    void onPatchFetched(bool fetched);
    void mergeNewApk();
    void onMergeResult(bool ok);
    void verifyMd5();
    void onVerifyResult(bool ok, const std::string& filePath);
    void install();
    void onInstallResult(bool ok);
    void onDialogClick(UpdateAction action);
    void onDialogClosed();
    /// Leaves only the button that closes the dialog, under the warning with that text key, if there is one.
    void showEnd(std::string_view warningKey);

    std::string localManifestFile() const { return m_updateHomePath + "version.scr"; }
    std::string fetchedManifestFile() const { return m_updateHomePath + "tmp.scr"; }

    /// Empty until a newer version is known.
    struct Patch {
        std::string url;
        std::string file;
        std::string newApk;
    };

    std::string m_updateHomePath;
    UpdateManifest m_local;
    std::optional<UpdateManifest> m_remote;
    Patch m_patch;
    bool m_grapConfiged = false;
    bool m_isInstalling = false;
    double m_shownPercent = 0;
    Ref<UpdateDialog> m_updateDialog;
    Ref<UpdateModCtr> m_updateModCtr;
};

} // namespace gamehall
