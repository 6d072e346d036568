#pragma once

#include "Rivulon/ui/dialog/DialogEntry.h"
#include "hall/common/dialog/TVDialog.h"
#include "hall/common/language/Language.h"

namespace gamehall {

/// Says whom to contact with questions and ideas.
class FeedBackDialog : public TVDialog {
public:
    FeedBackDialog()
        : TVDialog({.title = g_Language->get("feedback_title"),
            .msg = g_Language->get("feedback_contact"),
            .btnText = g_Language->get("ok")})
    {
    }

    using TVDialog::refreshUI;
    void refreshUI(NoData) {}
};

} // namespace gamehall
