#include "Rivulon/ui/dialog/TVDialogBase.h"

#include "Rivulon/actions/Actions.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/core/SceneLoader.h"

namespace gamehall {
namespace {

constexpr double kOpeningScale = 0.1;

} // namespace

TVDialogBase::TVDialogBase()
{
    addChild(SceneLoader::load("Rivulon/ui/dialog/dialog_base_layout"));
    setFillParent(true, true);
    mDialogBaseBg = find("dialog_base_bg");
    mDialogBaseView = find("dialog_base_view");
    setVisible(false);
    setAlpha(0);
    addToRoot();
}

void TVDialogBase::show()
{
    if (g_DialogManager && g_DialogManager->getShowStep()) {
        g_DialogManager->getShowStep()(*this);
        return;
    }
    setVisible(true);
    if (m_showAnimTime <= 0) {
        onShow();
        return;
    }
    runAction(ScaleTo::create({.fromX = kOpeningScale,
        .fromY = kOpeningScale,
        .time = static_cast<double>(m_showAnimTime),
        .autoRemove = true,
        .onComplete = handler(this, &TVDialogBase::onShow)}));
}

void TVDialogBase::onShow()
{
    setAlpha(kShownMaskAlpha);
}

void TVDialogBase::close()
{
    if (isDestroyed())
        return;
    setVisible(false);
    setAlpha(0);
    onClose();
    if (g_DialogManager)
        g_DialogManager->closeDialog(this);
}

void TVDialogBase::animCallBack()
{
    m_animCallBack();
    if (!isDestroyed())
        onAnimFinish();
}

KeyAnswer TVDialogBase::onKeyDown(int key, int)
{
    if (key != kBackKey)
        return KeyAnswer::HandOn;
    close();
    return KeyAnswer::Consumed;
}

void TVDialogBase::setAlpha(double alpha)
{
    if (mDialogBaseBg)
        mDialogBaseBg->setTransparency(alpha);
}

void TVDialogBase::setContentView(DrawingBase* node)
{
    mContentView = node;
    bindDialog(node);
}

void TVDialogBase::bindDialog(DrawingBase* node)
{
    mDialogBaseView->setSize(node->getSize());
    node->setAlign(kAlignCenter);
    mDialogBaseView->addChild(node);
}

} // namespace gamehall
