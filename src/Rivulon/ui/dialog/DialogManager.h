#pragma once

#include "Rivulon/ui/dialog/DialogEntry.h"
#include "Rivulon/ui/dialog/DialogHooks.h"
#include "Rivulon/ui/dialog/TVDialogBase.h"
#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/Runtime.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace gamehall {

class GameScene;

/// Opens dialogs by their entry and stacks them; the last one shown is the current dialog. Each is tied to
/// the scene that was running when it was shown, and is destroyed with it.
class DialogManager : public Object {
public:
    using ShowStep = Callback<void(TVDialogBase&)>;

    /// Says which class an entry stands for. TVDialogBase tells how the class gets the entry's data.
    template <std::derived_from<TVDialogBase> Dialog, class Data>
    void registerDialog(const DialogEntry<Data>& entry)
    {
        static_assert(detail::ShowsData<Dialog, Data> || detail::HasOnlyPlainShow<Dialog>,
            "show must be public, and take the data of the dialog's entry or nothing");
        static_assert(detail::RefreshesData<Dialog, Data> || detail::LacksRefresh<Dialog>,
            "refreshUI must be public, and take the data of the dialog's entry");
        m_registry.add(entry.path, std::make_shared<Factory<Dialog, Data>>());
    }
    bool isRegistered(DialogKey dialog) const { return m_registry.contains(dialog.path); }

    /// Names the dialog that outlives its scene, and what is called in place of destroying it.
    void setLoadingDialog(DialogKey dialog, Callback<void()> onSceneEnd);

    /// Replaces what TVDialogBase::show() does, for every dialog from now on.
    void setShowStep(ShowStep step) { m_showStep = std::move(step); }
    const ShowStep& getShowStep() const { return m_showStep; }

    /// Makes the dialog unless it is live, and brings it on top. The current dialog is only refreshed.
    template <class Data>
    TVDialogBase* showDialog(const DialogEntry<Data>& entry, const std::type_identity_t<Data>& data = {})
    {
        const auto registered = m_registry.find(entry.path);
        const auto& factory = detail::factoryAs<TypedFactory<Data>>(*registered, entry.path);
        return present(entry,
            {.make = [&] { return factory.make(data); },
                .show = [&](TVDialogBase& dialog) { factory.show(dialog, data); },
                .refresh = [&](TVDialogBase& dialog) { factory.refresh(dialog, data); }});
    }

    /// Calls the live dialog's close(), if there is one, and destroys it.
    void closeDialog(DialogKey dialog);
    /// Destroys the dialog without calling its close(). A cached dialog only leaves the stack.
    void closeDialog(TVDialogBase* dialog);

    /// The live dialog of the entry, or null.
    TVDialogBase* getDialog(DialogKey dialog) const;
    template <std::derived_from<TVDialogBase> Dialog>
    Dialog* getDialog(DialogKey dialog) const
    {
        return typeOf<Dialog>(getDialog(dialog));
    }
    TVDialogBase* getCurDialog() const;
    /// Nothing for a dialog that is not live.
    std::optional<DialogKey> getDialogKey(const TVDialogBase* dialog) const;

    /// Destroys the dialogs tied to the scene, except the loading dialog. Every scene calls it as it ends.
    void clearDialogWithScene(const GameScene* scene);

private:
    template <class Data>
    struct TypedFactory : detail::ModuleFactory {
        virtual TVDialogBase* make(const Data& data) const = 0;
        virtual void show(TVDialogBase& dialog, const Data& data) const = 0;
        virtual void refresh(TVDialogBase& dialog, const Data& data) const = 0;
    };

    template <class Dialog, class Data>
    struct Factory final : TypedFactory<Data> {
        TVDialogBase* make([[maybe_unused]] const Data& data) const override
        {
            if constexpr (std::is_constructible_v<Dialog, const Data&>)
                return create<Dialog>(data);
            else
                return create<Dialog>();
        }
        void show(TVDialogBase& dialog, [[maybe_unused]] const Data& data) const override
        {
            if constexpr (detail::ShowsData<Dialog, Data>)
                static_cast<Dialog&>(dialog).show(data);
            else
                dialog.show();
        }
        void refresh([[maybe_unused]] TVDialogBase& dialog, [[maybe_unused]] const Data& data) const override
        {
            if constexpr (detail::RefreshesData<Dialog, Data>)
                static_cast<Dialog&>(dialog).refreshUI(data);
        }
    };

    struct Steps {
        std::function<TVDialogBase*()> make;
        std::function<void(TVDialogBase&)> show;
        std::function<void(TVDialogBase&)> refresh;
    };
    struct LiveDialog {
        DialogKey key;
        Ref<TVDialogBase> dialog;
        std::vector<const GameScene*> scenes;
    };

    TVDialogBase* present(DialogKey key, const Steps& steps);
    LiveDialog* findLive(const TVDialogBase* dialog);
    void deleteDialog(TVDialogBase* dialog);
    void forget(const TVDialogBase* dialog);

    static constexpr int kLevelBelowDialogs = 1000;

    detail::ModuleRegistry m_registry;
    std::vector<LiveDialog> m_dialogs;
    std::vector<Ref<TVDialogBase>> m_stack;
    int m_dialogLevel = kLevelBelowDialogs;
    std::optional<DialogKey> m_loadingDialog;
    Callback<void()> m_onLoadingSceneEnd;
    ShowStep m_showStep;
};

inline constinit Global<DialogManager> g_DialogManager;

} // namespace gamehall
