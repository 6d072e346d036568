#pragma once

#include "hall/common/dialog/TVDialog.h"
#include "wire/Json.h"

namespace gamehall {

struct NoticeDialogData {
    /// Reads a notice as the server sends it.
    static NoticeDialogData fromJson(const Json& notice);

    TVDialogData dialog;
    /// The id of the game that Enter opens.
    int jump_code = 0;
};

/// The server's notice over the hall. Enter follows it into a game.
class NoticeDialog : public TVDialog {
public:
    explicit NoticeDialog(const NoticeDialogData& data);

    using TVDialog::refreshUI;
    void refreshUI(const NoticeDialogData& data);

protected:
    void onEnterkeyClick() override { jumpAction(); }

private:
    void jumpAction();

    int m_jumpCode;
};

} // namespace gamehall
