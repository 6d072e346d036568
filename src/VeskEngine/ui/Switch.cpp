#include "VeskEngine/ui/Switch.h"

#include "VeskEngine/ui/WidgetDefaults.h"

namespace gamehall {
namespace {

double scaleFor(double wanted, double natural)
{
    return wanted > 0 && natural > 0 ? wanted / natural : 1;
}

} // namespace

Switch::Switch()
    : Switch({}, {})
{
}

Switch::Switch(Size size, const Pictures& images)
{
    const WidgetDefaults& defaults = widgetDefaults();
    m_onImage = add<Image>(images.onFile.value_or(defaults.switchOn.get()));
    m_offImage = add<Image>(images.offFile.value_or(defaults.switchOff.get()));
    m_buttonImage = add<Image>(images.buttonFile.value_or(defaults.switchButton.get()));
    m_onImage->setDebugName("Switch|onImage");
    m_offImage->setDebugName("Switch|offImage");
    m_buttonImage->setDebugName("Switch|buttonImage");

    const Size natural = m_onImage->getSize();
    const double scale = std::max(scaleFor(size.width, natural.width), scaleFor(size.height, natural.height));
    const Size track = natural * scale;
    m_onImage->setSize(track);
    m_offImage->setSize(track);
    m_buttonImage->setSize(m_buttonImage->getSize() * scale);
    Node::setSize(track.width, track.height);
    Node::setClip(true, 0, 0, track.width, track.height);

    m_buttonImage->setEventTouch(handler(this, &Switch::onEventTouch));
    showState();
}

void Switch::setChecked(bool checked)
{
    if (std::exchange(m_state, checked) != checked)
        showState();
}

double Switch::travel() const
{
    return m_width - m_buttonImage->getSize().width;
}

void Switch::showState()
{
    m_onImage->setVisible(m_state);
    m_offImage->setVisible(!m_state);
    m_buttonImage->setAlign(m_state ? kAlignRight : kAlignLeft);
    slide(0);
}

void Switch::slide(double distance)
{
    m_buttonImage->setPos(distance, 0);
    m_onImage->setPos(m_state ? -distance : distance - travel(), 0);
    m_offImage->setPos(m_state ? travel() - distance : distance, 0);
}

void Switch::onEventTouch(const TouchEvent& touch)
{
    if (touch.action == kFingerDown) {
        m_dragingX = touch.x;
        m_buttonImage->setColor(kPressedTint);
        m_onImage->setVisible(true);
        m_offImage->setVisible(true);
        return;
    }
    const double distance = m_state ? m_dragingX - touch.x : touch.x - m_dragingX;
    if (!isRelease(touch)) {
        if (distance > 0)
            slide(std::min(distance, m_width));
        return;
    }

    m_buttonImage->setColor(kNoTint);
    const bool flips = distance > travel() / 2;
    m_state = m_state != flips;
    showState();
    if (flips)
        m_onChange(m_state);
}

void Switch::setDefaultImages(const Pictures& images)
{
    WidgetDefaults& defaults = widgetDefaults();
    defaults.switchOn.set(images.onFile);
    defaults.switchOff.set(images.offFile);
    defaults.switchButton.set(images.buttonFile);
}

} // namespace gamehall
