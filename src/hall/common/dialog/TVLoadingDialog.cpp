#include "hall/common/dialog/TVLoadingDialog.h"

#include "Rivulon/ProjectConfig.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Text.h"
#include "hall/common/dialog/LoadingNotice.h"
#include "hall/common/event/Event.h"
#include "hall/common/ui/Message.h"

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr double kMessageFontSize = 40;
/// What the spinner leaves of the box, either side of the text's centre.
constexpr double kMaxMessageWidth = 300;
/// Lifts the notice clear of the box.
constexpr double kNoticeBesideBox = -150;

} // namespace

TVLoadingDialog::TVLoadingDialog(const TVLoadingDialogData& data)
{
    setContentView(SceneLoader::load("hall/common/layout/loading_dialog_layout"));
    m_box = find("loadingBG");
    m_loadingView = find("loading");
    m_timeoutView = find("timeout");
    setShowAnimTime(0);
    LoadingNotice::spin(*find("loadingImg"));

    refreshUI({.msg = data.msg});
    LoadingNotice::showFor(*this, data.cmd);
    m_box->setVisible(false);
}

void TVLoadingDialog::refreshUI(const TVLoadingDialogData& data)
{
    if (data.msg)
        setFittedText(*find<Text>("msg"), *data.msg, kMessageFontSize, kMaxMessageWidth);
    if (data.showTimeoutView) {
        gamehall::destroy(LoadingNotice::current());
        showView(*m_timeoutView);
    }
    if (data.showLoadingView) {
        if (auto* notice = LoadingNotice::current())
            notice->setPos(0, kNoticeBesideBox);
        showView(*m_loadingView);
    }
    if (g_ProjectConfig->DEBUG > 0 && data.cmd) {
        find<Text>("loadingDebug")->setTextToFit(fmt::format("正在发送cmd: 0x{:04x}", *data.cmd));
        find<Text>("timeoutDebug")->setTextToFit(fmt::format("按确定重发cmd: 0x{:04x}", *data.cmd));
    }
}

void TVLoadingDialog::showView(DrawingBase& view)
{
    m_box->setVisible(true);
    m_loadingView->setVisible(&view == m_loadingView);
    m_timeoutView->setVisible(&view == m_timeoutView);
}

KeyAnswer TVLoadingDialog::onKeyDown(int key, int)
{
    if (showsTimeoutView() && (key == kBackKey || key == kEnterKey)) {
        events().dispatch(g_Event->kHandleTVSocketLoadingDialog, key);
        if (key == kBackKey)
            close();
    }
    return KeyAnswer::Consumed;
}

void TVLoadingDialog::close()
{
    if (isDestroyed())
        return;
    TVDialogBase::close();
    events().dispatch(kClosed);
}

} // namespace gamehall
