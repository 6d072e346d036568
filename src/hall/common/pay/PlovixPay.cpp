#include "hall/common/pay/PlovixPay.h"

#include "Rivulon/scrj.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "config/DialogConfig.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/dialog/TVDialog.h"
#include "hall/common/language/Language.h"
#include "hall/common/util/UIUtil.h"

namespace gamehall {
namespace {

constexpr HostEvent kShowPayDialog{"showPlovixPayDialog"};
constexpr HostEvent kShowHint{"showHintDialog"};
constexpr Color kYellow{255, 255, 0};
constexpr Color kWarningRed{255, 10, 10};

enum Answer { kConfirm = 0, kCancel = -1 };

void answer(Answer flag)
{
    scrj::callNative("plovix", {{"flag", flag}});
}

void showPayDialog(const Json& data)
{
    const RichTextOptions question{
        .str =
            {
                {.text = g_Language->get("plovix_spend")},
                {.text = checkstring(field(data, "productPrice")), .color = kYellow},
                {.text = g_Language->get("plovix_yuan")},
                {.text = g_Language->get("plovix_on")},
                {.text = checkstring(field(data, "productName")), .color = kYellow},
                {.text = g_Language->get("plovix_end")},
            },
        .fontSize = 30,
        .rowWidth = 530,
        .rowHeight = 60,
    };
    g_DialogManager->showDialog(DialogConfig::TVDialog,
        {.title = g_Language->get("plovix_title"),
            .msg = question,
            .btnText = g_Language->get("ok"),
            .callBack = [] { answer(kConfirm); },
            .closeCallBack = [] { answer(kCancel); }});
    g_AudioManager->playEffect(AudioConfig::Hall::BACK);
}

void showHint(const Json& data)
{
    UIUtil::showToast({.msg = checkstring(field(data, "show")), .color = kWarningRed});
}

} // namespace

PlovixPay::PlovixPay()
{
    events().registerListener(kShowPayDialog, this, showPayDialog);
    events().registerListener(kShowHint, this, showHint);
}

} // namespace gamehall
