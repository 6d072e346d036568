#pragma once

#include "Rivulon/ui/dialog/TVDialogBase.h"
#include "hall/common/ui/Message.h"

#include <optional>
#include <string>

namespace gamehall {

class Button;
class Text;
struct FocusParam;

/// What a two-button dialog shows. The first button is the right one. An empty or absent field leaves its
/// part of the dialog as it is.
struct TVActionDialogData {
    enum class Focus { second, first };

    std::string title;
    /// Must not be empty.
    Message msg;
    /// A picture to the left of the message.
    std::string img;
    std::string firstBtnText;
    std::string secondBtnText;
    std::optional<bool> firstBtnDisable;
    std::optional<bool> secondBtnDisable;
    /// Called when the button has closed the dialog.
    Callback<void()> firstBtnCB;
    Callback<void()> secondBtnCB;
    Focus focus = Focus::second;
};

/// Lets the user choose between two actions with Left, Right and Enter. Back closes it without a choice.
class TVActionDialog : public TVDialogBase {
public:
    explicit TVActionDialog(TVActionDialogData data);

    using TVDialogBase::show;
    void show(const TVActionDialogData& data);
    /// Data that carries a callback replaces both, so that the buttons do what their new labels say.
    void refreshUI(const TVActionDialogData& data);

protected:
    void ctor() override;

private:
    struct Choice {
        Ref<Button> button;
        Ref<DrawingBase> light;
        Ref<Text> label;
        bool disabled = false;

        void refresh(const std::string& text, std::optional<bool> disable);
    };

    void bindChoice(Choice& choice, std::string_view button, std::string_view label, int entry);
    void onKeyEventHandler(Choice& choice, const FocusParam& param);
    void choose(const Choice& choice);
    void showMessage(const TVActionDialogData& data);

    TVActionDialogData m_data;
    Choice m_firstBtn;
    Choice m_secondBtn;
    Ref<Text> m_titleText;
    Ref<DrawingBase> m_textBg;
    Ref<DrawingBase> m_infoImageView;
    Ref<DrawingBase> m_infoTextView;
};

} // namespace gamehall
