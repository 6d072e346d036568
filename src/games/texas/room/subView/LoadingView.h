#pragma once

#include "Rivulon/ui/dialog/TVDialogBase.h"

#include <optional>
#include <string>

namespace gamehall {

struct LoadingViewData {
    std::optional<std::string> str;
};

/// Covers the room while it is being entered. No key gets past it.
class LoadingView : public TVDialogBase {
public:
    LoadingView();

    void init(const LoadingViewData& data);
    KeyAnswer onKeyDown(int, int) override { return KeyAnswer::Consumed; }
};

} // namespace gamehall
