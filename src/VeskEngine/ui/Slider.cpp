#include "VeskEngine/ui/Slider.h"

#include "VeskEngine/common/Log.h"
#include "VeskEngine/ui/WidgetDefaults.h"

namespace gamehall {

Slider::Slider()
    : Slider(Options{})
{
}

Slider::Slider(const Options& options)
{
    const WidgetDefaults& defaults = widgetDefaults();
    const Pictures& images = options.images;
    m_bg = add<Image>(images.bgImage.value_or(defaults.sliderBg.get()), ImageOptions{.grid = options.grid});
    m_fg = add<Image>(images.fgImage.value_or(defaults.sliderFg.get()), ImageOptions{.grid = options.grid});
    m_button =
        add<Image>(images.buttonImage.value_or(defaults.sliderButton.get()), ImageOptions{.fmt = kRGBGray});

    const Size natural = m_bg->getSize();
    m_bg->setFillParent(true, true);
    m_fg->setFillParent(true, true);
    m_button->setAlign(kAlignLeft);
    setSize(options.width < 1 ? natural.width : options.width,
        options.height < 1 ? natural.height : options.height);

    m_bg->setEventTouch(handler(this, [this](const TouchEvent& touch) { onEventBarTouch(*m_bg, touch); }));
    m_fg->setEventTouch(handler(this, [this](const TouchEvent& touch) { onEventBarTouch(*m_fg, touch); }));
    m_button->setEventTouch(handler(this, &Slider::onEventButtonTouch));
}

void Slider::reviseSize()
{
    Node::reviseSize();
    setProgress(m_progress);
}

void Slider::setProgress(double progress)
{
    // A download of unknown length asks for 0 out of 0.
    m_progress = std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
    if (!m_button || !m_fg)
        return;
    const double filled = m_progress * getSize().width;
    const Size knob = m_button->getSize();
    m_button->setPos(filled - knob.width / 2, 0);
    m_fg->setClip(true, 0, 0, filled, knob.height);
}

void Slider::setEnable(bool enable)
{
    m_button->setGray(!enable);
    m_button->setPickable(enable);
}

void Slider::setImages(const Pictures& images)
{
    const WidgetDefaults& defaults = widgetDefaults();
    m_bg->setFile(images.bgImage.value_or(defaults.sliderBg.get()));
    m_fg->setFile(images.fgImage.value_or(defaults.sliderFg.get()));
    m_button->setFile(images.buttonImage.value_or(defaults.sliderButton.get()));
}

void Slider::setDefaultImages(const Pictures& images)
{
    WidgetDefaults& defaults = widgetDefaults();
    defaults.sliderBg.set(images.bgImage);
    defaults.sliderFg.set(images.fgImage);
    defaults.sliderButton.set(images.buttonImage);
}

void Slider::onEventButtonTouch(const TouchEvent& touch)
{
    const double moved = touch.x - std::exchange(m_dragingX, touch.x);
    m_button->setColor(isRelease(touch) ? kNoTint : kPressedTint);
    if (touch.action == kFingerDown)
        return;
    setProgress(m_progress + moved / getSize().width);
    m_onChange(m_progress);
    if (isRelease(touch))
        m_onChangeFinish();
}

void Slider::onEventBarTouch(const Image& bar, const TouchEvent& touch)
{
    if (touch.action == kFingerUp)
        m_onChangeFinish();
    if (touch.action != kFingerDown)
        return;

    // The foreground is cut off at the progress, so it is touched behind that point and the background ahead.
    const bool ahead = &bar == m_bg;
    const double left = bar.getAbsolutePos().x;
    const double width = bar.getSize().width;
    const double ratio = (touch.x - left) / width;
    Log::i(
        ahead ? "Slider.onEventBgTouch " : "Slider.onEventFgTouch ", m_progress, touch.x, left, width, ratio);
    if (ahead ? m_progress < ratio : m_progress > ratio) {
        setProgress(ratio);
        m_onChange(m_progress);
    }
}

} // namespace gamehall
