#include "hall/common/dialog/TVDialog.h"

#include "Rivulon/actions/Actions.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Button.h"
#include "VeskEngine/ui/TextView.h"
#include "hall/common/audio/AudioManager.h"

namespace gamehall {
namespace {

constexpr double kTitleFontSize = 32;
constexpr double kButtonFontSize = 32;
constexpr double kButtonMargin = 40;
constexpr double kMessageFontSize = 30;
/// The remote cannot scroll the message, so one of more than three lines is set smaller.
constexpr double kMessageFontSizes[] = {kMessageFontSize, 26, 23, 19};

void fadeInDialog(TVDialogBase& dialog)
{
    constexpr double kStartScale = 0.1;
    dialog.setVisible(true);
    dialog.setAlpha(TVDialogBase::kShownMaskAlpha);
    const double time = dialog.getShowAnimTime();
    if (time <= 0)
        return dialog.onShow();
    dialog.runAction(ScaleTo::create({.fromX = kStartScale,
        .fromY = kStartScale,
        .time = time,
        .autoRemove = true,
        .onComplete = handler(&dialog, &TVDialogBase::onShow)}));
    dialog.runAction(FadeIn::create({.time = time, .autoRemove = true}));
}

} // namespace

TVDialog::TVDialog(TVDialogData data)
    : mData(std::move(data))
{
    g_DialogManager->setShowStep(fadeInDialog);
}

void TVDialog::ctor()
{
    TVDialogBase::ctor();
    init(TVDialogData(mData));
}

void TVDialog::init(const TVDialogData& data)
{
    if (mIsInit)
        return;
    setContentView(SceneLoader::load("hall/common/layout/dialog_layout"));
    findView();
    refreshUI(data);
    mIsInit = true;
}

void TVDialog::findView()
{
    mTitle = find<Text>("title");
    mText = find<Text>("text");
    mTextView = find<TextView>("textView");
    mBottomView = find("bottomView");
    mButtonText = find<Text>("btnText");
    mButton = find<Button>("dialog_button");
    mRole = find<Image>("role");
    mBottomView->setVisible(false);
}

void TVDialog::refreshUI(const TVDialogData& data)
{
    if (data.title)
        setFittedText(*mTitle, *data.title, kTitleFontSize, mTextView->getSize().width);
    if (data.msg)
        showMessage(*data.msg);
    if (data.roleFile)
        mRole->setFile(*data.roleFile);
    if (data.btnText)
        setFittedText(*mButtonText, *data.btnText, kButtonFontSize, mButton->getSize().width - kButtonMargin);
    if (data.ignoreBack)
        mBottomView->setVisible(!*data.ignoreBack);

    const std::optional<bool> ignoreBack = data.ignoreBack ? data.ignoreBack : mData.ignoreBack;
    if (data.callBack || data.closeCallBack)
        mData = data;
    mData.ignoreBack = ignoreBack;
}

void TVDialog::showMessage(const Message& message)
{
    gamehall::destroy(m_richText);
    if (const auto* plain = std::get_if<std::string>(&message))
        return showPlainMessage(*plain);

    mText->setVisible(false);
    mTextView->setVisible(false);
    m_richText = createMessageView(message, mTextView->getSize().width, kMessageFontSize);
    m_richText->setAlign(kAlignCenter);
    m_richText->setPos(mTextView->getPos());
    mTextView->getParent()->addChild(m_richText);
}

void TVDialog::showPlainMessage(const std::string& message)
{
    mText->setTextToFit(message);
    const Size area = mTextView->getSize();
    const bool oneLine = mText->getSize().width <= area.width && message.find('\n') == std::string::npos;
    mText->setVisible(oneLine);
    mTextView->setVisible(!oneLine);
    if (oneLine)
        return;
    for (const double fontSize : kMessageFontSizes) {
        mTextView->setText(message, {.width = area.width, .height = area.height, .fontSize = fontSize});
        if (mTextView->getViewLength() <= area.height + 1)
            break;
    }
}

KeyAnswer TVDialog::onKeyDown(int key, int)
{
    if (key == kBackKey) {
        if (!mData.ignoreBack.value_or(false))
            onBackkeyClick();
        g_AudioManager->playEffect(AudioConfig::Hall::BACK);
    } else if (key == kEnterKey) {
        g_AudioManager->playEffect(AudioConfig::Hall::ENTER);
        onEnterkeyClick();
    }
    return KeyAnswer::Consumed;
}

void TVDialog::onEnterkeyClick()
{
    close();
    mData.callBack(mData);
}

void TVDialog::onBackkeyClick()
{
    close();
    mData.closeCallBack();
}

} // namespace gamehall
