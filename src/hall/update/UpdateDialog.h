#pragma once

#include "VeskEngine/core/Timer.h"
#include "hall/common/dialog/TVDialog.h"

namespace gamehall {

class Slider;

enum class UpdateAction { Update, Install, Exit, Restart };

struct UpdateWarning {
    static constexpr Color kRed{255, 0, 0};
    static constexpr Color kWhite{255, 255, 255};

    std::string text;
    /// The colour stays as it is when absent.
    std::optional<Color> color;
    bool visible = true;
};

/// An absent field leaves its part of the dialog as it is.
struct UpdateDialogData {
    std::optional<std::string> title;
    std::optional<std::string> msg;
    std::optional<bool> ignoreBack;
    std::optional<std::string> btnText;
    /// These two go to `callBack`.
    std::optional<UpdateAction> btnAction;
    std::optional<int> tag;
    /// The patch counter above the bar.
    std::optional<bool> numTextVisible;
    std::optional<std::string> numText;
    /// Whether dots roll after the message.
    std::optional<bool> roll;
    /// True shows the bar, false the button.
    std::optional<bool> showProgressFlag;
    std::optional<double> progressValue;
    std::optional<std::string> progressText;
    std::optional<UpdateWarning> warning;
    /// Called by Enter while the button shows. Closing the dialog is up to the callee.
    Callback<void(UpdateAction, std::optional<int> tag)> callBack;
    /// Called when Back has closed the dialog.
    Callback<void()> closeCallBack;
};

/// The dialog of every update: a message dialog whose button gives way to a progress bar during a transfer.
class UpdateDialog : public TVDialog {
public:
    explicit UpdateDialog(const UpdateDialogData& data);

    /// Opens the dialog, or refreshes it when it is the current one.
    static UpdateDialog* open(const UpdateDialogData& data);

    using TVDialog::refreshUI;
    void refreshUI(const UpdateDialogData& data);

protected:
    void ctor() override;
    void findView() override;
    void onEnterkeyClick() override;

private:
    void showWarning(const UpdateWarning& warning);
    void setRolling(bool rolling);

    UpdateDialogData m_firstData;
    UpdateAction m_action = UpdateAction::Exit;
    std::optional<int> m_tag;
    Callback<void(UpdateAction, std::optional<int>)> m_callBack;
    Ref<Slider> m_progress;
    Ref<Text> m_progressText;
    Ref<Text> m_numText;
    Ref<Text> m_warning;
    Ref<DrawingBase> m_hint;
    Ref<Text> m_dots;
    Timer m_dotsTimer;
};

} // namespace gamehall
