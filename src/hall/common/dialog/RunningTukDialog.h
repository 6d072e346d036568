#pragma once

#include "hall/common/dialog/TVLoadingDialog.h"

namespace gamehall {

/// A simpler loading dialog, whose box shows at once. On its time-out view, Enter and Back are reported as
/// `kHandleTVSocketLoadingDialog` and close it.
class RunningTukDialog : public TVDialogBase {
public:
    explicit RunningTukDialog(const TVLoadingDialogData& data);

    void refreshUI(const TVLoadingDialogData& data);
    KeyAnswer onKeyDown(int key, int action) override;
};

} // namespace gamehall
