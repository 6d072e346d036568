#include "hall/common/dialog/TVActionDialog.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Button.h"
#include "VeskEngine/ui/Text.h"
#include "config/KeysConfig.h"

#include <stdexcept>

namespace gamehall {
namespace {

constexpr double kMessageFontSize = 30;
constexpr double kLabelFontSize = 40;
constexpr double kLabelMargin = 40;
constexpr double kPictureLeft = 80;
constexpr double kPictureGap = 10;
/// The highlight covers the button, and has to let a disabled one show through.
constexpr double kDisabledLightAlpha = 0.35;

} // namespace

TVActionDialog::TVActionDialog(TVActionDialogData data)
    : m_data(std::move(data))
{
    DrawingBase* root = SceneLoader::load("hall/common/layout/action_dialog_layout");
    root->addChild(SceneLoader::load("hall/common/layout/bottom_layout"));
    setContentView(root);
    m_titleText = find<Text>("titleText");
    m_textBg = find("textBg");
    bindChoice(m_firstBtn, "firstBtn", "firstText", HallKeys::kActionDialogFirst);
    bindChoice(m_secondBtn, "secodeBtn", "secondlText", HallKeys::kActionDialogSecond);
}

void TVActionDialog::ctor()
{
    TVDialogBase::ctor();
    refreshUI(m_data);
}

void TVActionDialog::bindChoice(Choice& choice, std::string_view button, std::string_view label, int entry)
{
    choice.button = find<Button>(button);
    choice.light = choice.button->find("focusBg");
    choice.label = find<Text>(label);
    choice.button->setOnClick(handler(this, [this, &choice] { choose(choice); }));
    g_KeyManager->bind(choice.button, entry, this,
        [this, &choice](const FocusParam& param) { onKeyEventHandler(choice, param); });
}

void TVActionDialog::show(const TVActionDialogData& data)
{
    show();
    const bool first = data.focus == TVActionDialogData::Focus::first;
    g_KeyManager->pushEntry(first ? HallKeys::kActionDialogFirst : HallKeys::kActionDialogSecond);
}

void TVActionDialog::refreshUI(const TVActionDialogData& data)
{
    m_firstBtn.refresh(data.firstBtnText, data.firstBtnDisable);
    m_secondBtn.refresh(data.secondBtnText, data.secondBtnDisable);
    if (!data.title.empty())
        m_titleText->setTextToFit(data.title);
    showMessage(data);
    if (data.firstBtnCB || data.secondBtnCB) {
        m_data.firstBtnCB = data.firstBtnCB;
        m_data.secondBtnCB = data.secondBtnCB;
    }
}

void TVActionDialog::Choice::refresh(const std::string& text, std::optional<bool> disable)
{
    if (!text.empty())
        setFittedText(*label, text, kLabelFontSize, button->getSize().width - kLabelMargin);
    if (!disable)
        return;
    disabled = *disable;
    button->setFile(disabled ? "hall/common/dialog/action_dialog_btn_disable.png"
                             : "hall/common/dialog/action_dialog_btn.png");
    light->setTransparency(disabled ? kDisabledLightAlpha : 1);
}

void TVActionDialog::showMessage(const TVActionDialogData& data)
{
    if (const auto* plain = std::get_if<std::string>(&data.msg); plain && plain->empty())
        throw std::logic_error("msg不能为空");

    double left = 0;
    double width = m_textBg->getSize().width;
    if (!data.img.empty()) {
        gamehall::destroy(m_infoImageView);
        m_infoImageView = m_textBg->add<Image>(data.img);
        m_infoImageView->setAlign(kAlignLeft);
        m_infoImageView->setPos(kPictureLeft, 0);
        left = kPictureLeft + m_infoImageView->getSize().width + kPictureGap;
        width -= left + kPictureGap;
    }
    gamehall::destroy(m_infoTextView);
    m_infoTextView = createMessageView(data.msg, width, kMessageFontSize)->addTo(m_textBg);
    m_infoTextView->setAlign(data.img.empty() ? kAlignCenter : kAlignLeft);
    m_infoTextView->setPos(left, 0);
}

void TVActionDialog::onKeyEventHandler(Choice& choice, const FocusParam& param)
{
    if (param.event == KOnEnter)
        choose(choice);
    else if (param.event != KNone)
        choice.light->setVisible(param.event == KOnFocus);
}

void TVActionDialog::choose(const Choice& choice)
{
    if (choice.disabled)
        return;
    close();
    (&choice == &m_firstBtn ? m_data.firstBtnCB : m_data.secondBtnCB)();
}

} // namespace gamehall
