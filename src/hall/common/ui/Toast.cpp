#include "hall/common/ui/Toast.h"

#include "Rivulon/actions/Actions.h"
#include "VeskEngine/ui/Image.h"
#include "hall/common/ui/OverlayLevel.h"

namespace gamehall {
namespace {

constexpr Size kSize{1280, 108};
constexpr double kMaxMessageWidth = 1200;
constexpr double kFadeInTime = 500;
constexpr double kFadeOutDelay = 2500;
constexpr double kFadeOutTime = 1000;

} // namespace

Toast::Toast(const ToastData& data, Callback<void()> onToastRemove)
    : m_onToastRemove(std::move(onToastRemove))
{
    setSize(kSize);
    setAlign(kAlignCenter);
    setLevel(kOverlayLevel);
    addToRoot();

    add<Image>("hall/common/toast/toastBg.png")->setAlign(kAlignCenter);
    if (data.msg)
        createMessageView(*data.msg, kMaxMessageWidth, data.fontSize, data.color)
            ->addTo(this)
            ->setAlign(kAlignCenter);

    runAction(FadeIn::create({.time = kFadeInTime, .autoRemove = true}));
    runAction(FadeOut::create(
        {.time = kFadeOutTime, .delay = kFadeOutDelay, .onComplete = handler(this, &Toast::removeSelf)}));
}

void Toast::dtor()
{
    Node::dtor();
    m_onToastRemove();
}

} // namespace gamehall
