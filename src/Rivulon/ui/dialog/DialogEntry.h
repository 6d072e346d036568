// Names for dialogs. An entry of the table `DialogConfig` gives a dialog's module path and the type of its
// data, so that a layer can show a dialog whose class it does not know:
//
//     inline constexpr DialogEntry<LoadingData> TVLoadingDialog{"hall/common/dialog/TVLoadingDialog"};
//
// The data type may be only declared there; whoever passes data includes its definition.
#pragma once

#include "Rivulon/api/ModuleFactory.h"

#include <string_view>

namespace gamehall {

/// What tells dialogs apart: entries with the same module path share one live dialog.
struct DialogKey {
    /// Not copied, so it must be a literal.
    std::string_view path;

    friend bool operator==(const DialogKey&, const DialogKey&) = default;
};

template <class Data = NoData>
struct DialogEntry : DialogKey {
    constexpr explicit DialogEntry(std::string_view modulePath)
        : DialogKey{modulePath}
    {
    }
};

} // namespace gamehall
