// Which of the members that take an entry's data a dialog class has. They are found by name, so the dialog
// manager also has to notice one that it cannot call.
#pragma once

#include <type_traits>

namespace gamehall::detail {

template <class Dialog, class Data>
concept ShowsData = requires(Dialog& dialog, const Data& data)
{
    dialog.show(data);
};

template <class Dialog, class Data>
concept RefreshesData = requires(Dialog& dialog, const Data& data)
{
    dialog.refreshUI(data);
};

/// A name that is overloaded or not public has no address.
template <class Dialog>
concept HasOnlyPlainShow = std::is_invocable_v<decltype(&Dialog::show), Dialog&>;

struct RefreshName {
    void refreshUI();
};

/// Here the name is ambiguous exactly when the dialog has such a member too, whatever its access and type.
template <class Dialog>
struct RefreshProbe : Dialog, RefreshName {
};

template <class Dialog>
concept LacksRefresh = requires
{
    &RefreshProbe<Dialog>::refreshUI;
};

} // namespace gamehall::detail
