#include "Rivulon/ui/dialog/DialogManager.h"

#include "Rivulon/api/Director.h"

#include <algorithm>

namespace gamehall {

void DialogManager::setLoadingDialog(DialogKey dialog, Callback<void()> onSceneEnd)
{
    m_loadingDialog = dialog;
    m_onLoadingSceneEnd = std::move(onSceneEnd);
}

TVDialogBase* DialogManager::present(DialogKey key, const Steps& steps)
{
    TVDialogBase* dialog = getDialog(key);
    if (dialog && dialog == getCurDialog()) {
        steps.refresh(*dialog);
        return dialog;
    }
    if (!dialog) {
        dialog = steps.make();
        if (dialog->isDestroyed())
            return dialog;
        m_dialogs.push_back({.key = key, .dialog = dialog});
        dialog->whenDestroyed(*this, [this, dialog] { forget(dialog); });
    }
    dialog->setLevel(++m_dialogLevel);
    steps.show(*dialog);

    // The dialog may have closed itself while it was being shown.
    LiveDialog* live = findLive(dialog);
    if (!live)
        return dialog;
    const GameScene* scene = g_Director ? g_Director->getRunningScene() : nullptr;
    if (scene && std::ranges::count(live->scenes, scene) == 0)
        live->scenes.push_back(scene);
    std::erase(m_stack, dialog);
    m_stack.emplace_back(dialog);
    return dialog;
}

void DialogManager::closeDialog(DialogKey dialog)
{
    if (TVDialogBase* live = getDialog(dialog)) {
        live->close();
        closeDialog(live);
    }
}

void DialogManager::closeDialog(TVDialogBase* dialog)
{
    if (dialog && dialog->isCache())
        std::erase(m_stack, dialog);
    else
        deleteDialog(dialog);
}

void DialogManager::deleteDialog(TVDialogBase* dialog)
{
    // Forgotten first, so that what its end sets off already sees the dialog below as the current one.
    forget(dialog);
    gamehall::destroy(dialog);
}

TVDialogBase* DialogManager::getDialog(DialogKey dialog) const
{
    const auto found = std::ranges::find(m_dialogs, dialog, &LiveDialog::key);
    return found == m_dialogs.end() ? nullptr : found->dialog.get();
}

TVDialogBase* DialogManager::getCurDialog() const
{
    return m_stack.empty() ? nullptr : m_stack.back().get();
}

std::optional<DialogKey> DialogManager::getDialogKey(const TVDialogBase* dialog) const
{
    for (const LiveDialog& live : m_dialogs) {
        if (live.dialog == dialog)
            return live.key;
    }
    return std::nullopt;
}

void DialogManager::clearDialogWithScene(const GameScene* scene)
{
    std::vector<Ref<TVDialogBase>> tied;
    for (LiveDialog& live : m_dialogs) {
        if (std::erase(live.scenes, scene) > 0)
            tied.push_back(live.dialog);
    }
    // Newest first, so that the focus goes back the way it came.
    for (auto dialog = tied.rbegin(); dialog != tied.rend(); ++dialog) {
        if (m_loadingDialog && getDialogKey(*dialog) == m_loadingDialog)
            m_onLoadingSceneEnd();
        else
            deleteDialog(*dialog);
    }
}

DialogManager::LiveDialog* DialogManager::findLive(const TVDialogBase* dialog)
{
    const auto found =
        std::ranges::find_if(m_dialogs, [dialog](const LiveDialog& live) { return live.dialog == dialog; });
    return found == m_dialogs.end() ? nullptr : &*found;
}

void DialogManager::forget(const TVDialogBase* dialog)
{
    std::erase(m_stack, dialog);
    std::erase_if(m_dialogs, [dialog](const LiveDialog& live) { return live.dialog == dialog; });
}

} // namespace gamehall
