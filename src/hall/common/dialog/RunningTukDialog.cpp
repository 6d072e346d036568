#include "hall/common/dialog/RunningTukDialog.h"

#include "Rivulon/ProjectConfig.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Text.h"
#include "hall/common/dialog/LoadingNotice.h"
#include "hall/common/event/Event.h"
#include "hall/common/ui/Message.h"

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr double kMessageFontSize = 30;
constexpr double kMaxMessageWidth = 250;

} // namespace

RunningTukDialog::RunningTukDialog(const TVLoadingDialogData& data)
{
    setContentView(SceneLoader::load("hall/common/layout/runningtuk_dialog_layout"));
    setShowAnimTime(0);
    LoadingNotice::spin(*find("loadingImg"));
    refreshUI(data);
}

void RunningTukDialog::refreshUI(const TVLoadingDialogData& data)
{
    if (data.msg)
        setFittedText(*find<Text>("msg"), *data.msg, kMessageFontSize, kMaxMessageWidth);
    if (!data.showLoadingView && !data.showTimeoutView)
        return;
    find("loading")->setVisible(data.showLoadingView);
    find("timeout")->setVisible(!data.showLoadingView);
    if (g_ProjectConfig->DEBUG > 0 && data.cmd) {
        auto* line = find<Text>(data.showLoadingView ? "loadingDebug" : "timeoutDebug");
        line->setTextToFit(
            fmt::format("{}cmd: 0x{:04x}", data.showLoadingView ? "正在发送" : "按确定重发", *data.cmd));
        line->setVisible(true);
    }
}

KeyAnswer RunningTukDialog::onKeyDown(int key, int)
{
    if (find("timeout")->getVisible() && (key == kBackKey || key == kEnterKey)) {
        events().dispatch(g_Event->kHandleTVSocketLoadingDialog, key);
        close();
    }
    return KeyAnswer::Consumed;
}

} // namespace gamehall
