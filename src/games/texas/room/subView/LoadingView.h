#pragma once

#include "Rivulon/ui/dialog/TVDialogBase.h"

#include <optional>
#include <string>
#include <string_view>

namespace gamehall {

struct LoadingViewData {
    std::optional<std::string> str;
};

/// Covers the room while it is being entered. No key gets past it.
class LoadingView : public TVDialogBase {
public:
    static constexpr std::string_view kLayout = "games/texas/layout/Texas_SubView_LoadingView_layout";

    LoadingView();

    void init(const LoadingViewData& data);
    KeyAnswer onKeyDown(int, int) override { return KeyAnswer::Consumed; }
};

} // namespace gamehall
