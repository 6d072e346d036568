#pragma once

#include "Rivulon/ui/dialog/TVDialogBase.h"
#include "VeskEngine/core/EventId.h"

#include <cstdint>
#include <optional>
#include <string>

namespace gamehall {

struct TVLoadingDialogData {
    /// The text of the loading view.
    std::optional<std::string> msg;
    bool showLoadingView = false;
    bool showTimeoutView = false;
    /// The request that is waited for. That of a new dialog chooses its LoadingNotice.
    std::optional<int32_t> cmd;
};

/// Holds every key back while the program waits for the network. A new one only dims the screen under the
/// LoadingNotice; a refresh brings up its box, with the loading view or with the time-out view, on which
/// Enter and Back are reported as `kHandleTVSocketLoadingDialog`.
class TVLoadingDialog : public TVDialogBase {
public:
    /// Announced when the dialog has been closed, by whichever of those who share it.
    static constexpr EventId<> kClosed{EventKey{kOwnEvent, "TVLoadingDialog closed"}};

    explicit TVLoadingDialog(const TVLoadingDialogData& data);

    void refreshUI(const TVLoadingDialogData& data);
    bool showsTimeoutView() const { return m_timeoutView->getVisible(); }

    KeyAnswer onKeyDown(int key, int action) override;
    void close() override;

private:
    void showView(DrawingBase& view);

    Ref<DrawingBase> m_box;
    Ref<DrawingBase> m_loadingView;
    Ref<DrawingBase> m_timeoutView;
};

} // namespace gamehall
