#pragma once

#include "hall/common/dialog/TVDialog.h"

#include <vector>

namespace gamehall {

/// The dealer, as the figure of the poker module's message dialogs.
inline constexpr const char* kTexasDialogFigure = "games/texas/room/girl1.png";

struct TexasDialogData {
    struct Choice {
        std::string text;
        /// Called when the button has closed the dialog. A single button calls the dialog's own callback.
        Callback<void(const TexasDialogData&)> callBack;
    };

    TVDialogData dialog;
    /// Up to three, from left to right. Without a list the message dialog's own button shows.
    std::optional<std::vector<Choice>> buttons;
    /// The selected button, from 1.
    int btnIndex = 1;
};

/// A message dialog with up to three buttons, chosen with Left and Right.
class TexasDialog : public TVDialog {
public:
    explicit TexasDialog(TexasDialogData data);

    /// Its buttons replace the earlier ones.
    void refreshUI(const TexasDialogData& data);
    using TVDialog::refreshUI;
    KeyAnswer onKeyDown(int key, int action) override;

protected:
    void ctor() override;
    void onEnterkeyClick() override;

private:
    void layOutButtons();
    void createButton(double offset, const std::string& text);
    /// An index beyond the buttons changes nothing.
    void select(int index);

    TexasDialogData m_data;
    /// Empty while the message dialog's own button serves.
    std::vector<Ref<Button>> m_buttons;
};

} // namespace gamehall
