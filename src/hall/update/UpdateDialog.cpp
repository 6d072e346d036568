#include "hall/update/UpdateDialog.h"

#include "Rivulon/ui/RichText.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Button.h"
#include "VeskEngine/ui/Slider.h"
#include "VeskEngine/ui/Text.h"
#include "config/DialogConfig.h"
#include "hall/common/language/Language.h"

namespace gamehall {
namespace {

constexpr Color kHintColor{255, 132, 0};
constexpr double kHintFontSize = 24;
constexpr double kHintMargin = 15;
constexpr double kDotsFontSize = 30;
constexpr int kDotsPeriodMs = 1000;
constexpr int kMaxDots = 3;

TVDialogData messageData(const UpdateDialogData& data)
{
    return {.title = data.title,
        .msg = data.msg,
        .ignoreBack = data.ignoreBack,
        .btnText = data.btnText,
        .closeCallBack = data.closeCallBack};
}

} // namespace

UpdateDialog::UpdateDialog(const UpdateDialogData& data)
    : TVDialog({})
    , m_firstData(data)
{
}

UpdateDialog* UpdateDialog::open(const UpdateDialogData& data)
{
    // One that lies under another dialog would only be brought on top, with what it showed before.
    if (auto* live = g_DialogManager->getDialog<UpdateDialog>(DialogConfig::UpdateDialog))
        live->refreshUI(data);
    return typeOf<UpdateDialog>(g_DialogManager->showDialog(DialogConfig::UpdateDialog, data));
}

void UpdateDialog::ctor()
{
    TVDialog::ctor();
    refreshUI(std::exchange(m_firstData, {}));
}

void UpdateDialog::findView()
{
    TVDialog::findView();
    DrawingBase* frame = find("bg");
    frame->addChild(SceneLoader::load("hall/update/update_layout"));
    m_progress = find<Slider>("progress");
    m_progress->setButtonVisible(false);
    m_progress->setPickable(false);
    m_progressText = find<Text>("progressText");
    m_numText = find<Text>("numText");
    m_warning = find<Text>("warning");

    const RichContent hint{{.text = g_Language->get("winxin_tishi"), .color = kHintColor},
        {.text = g_Language->get("update_tips04")}};
    m_hint =
        frame->add<RichText>(RichTextOptions{.str = hint, .fontSize = kHintFontSize, .isSingleLine = true});
    m_hint->setAlign(kAlignBottom);
    m_hint->setPos(0, kHintMargin);
}

void UpdateDialog::refreshUI(const UpdateDialogData& data)
{
    TVDialog::refreshUI(messageData(data));
    if (data.callBack)
        m_callBack = data.callBack;
    m_action = data.btnAction.value_or(m_action);
    if (data.tag)
        m_tag = data.tag;
    if (data.numTextVisible)
        m_numText->setVisible(*data.numTextVisible);
    if (data.numText)
        m_numText->setTextToFit(*data.numText);
    if (data.roll)
        setRolling(*data.roll);
    if (data.showProgressFlag) {
        m_progress->setVisible(*data.showProgressFlag);
        m_hint->setVisible(*data.showProgressFlag);
        mButton->setVisible(!*data.showProgressFlag);
    }
    if (data.progressValue)
        m_progress->setProgress(*data.progressValue);
    if (data.progressText)
        m_progressText->setTextToFit(*data.progressText);
    if (data.warning)
        showWarning(*data.warning);
}

void UpdateDialog::showWarning(const UpdateWarning& warning)
{
    m_warning->getParent()->setVisible(warning.visible);
    m_warning->setText(warning.text, {.width = 0, .height = 0, .color = warning.color});
}

void UpdateDialog::setRolling(bool rolling)
{
    m_dotsTimer.stop();
    gamehall::destroy(m_dots);
    if (!rolling)
        return;
    m_dots = mText->add<Text>("", TextOptions{.fontSize = kDotsFontSize, .color = UpdateWarning::kWhite});
    m_dots->setPos(mText->getSize().width, 0);
    m_dotsTimer.repeat(kDotsPeriodMs, handler(this, [this](int tick) {
        m_dots->setTextToFit(std::string((tick - 1) % kMaxDots + 1, '.'));
    }));
}

void UpdateDialog::onEnterkeyClick()
{
    if (mButton->getVisible())
        m_callBack(m_action, m_tag);
}

} // namespace gamehall
