#pragma once

#include "Rivulon/ui/dialog/DialogEntry.h"
#include "hall/common/dialog/TVDialog.h"

#include <string>

namespace gamehall {

/// Says whom to contact with questions and ideas, and shows the address of the feedback page as a QR code
/// that tells the page who is asking.
class FeedBackDialog : public TVDialog {
public:
    FeedBackDialog();

    using TVDialog::refreshUI;
    void refreshUI(NoData) {}

    /// The feedback page with the user's id, nickname, version and channel; empty where the server
    /// environment has no feedback page.
    static std::string address();

protected:
    void ctor() override;
};

} // namespace gamehall
