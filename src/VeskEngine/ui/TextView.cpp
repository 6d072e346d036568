#include "VeskEngine/ui/TextView.h"

#include "VeskEngine/ui/Axis.h"
#include "VeskEngine/ui/WidgetDefaults.h"

namespace gamehall {

TextView::TextView(std::string text, const TextOptions& options)
    : ScrollableNode(kVertical, widgetDefaults().textViewScrollBarWidth.get())
    , m_res(convert2SafeString(std::move(text)), options, kTextMultiLines)
{
    m_drawing = add<DrawingImage>(m_res);
    fitFrame({options.width.value_or(0), options.height.value_or(0)});
    setEventTouch(handler(this, &TextView::onEventTouch));
}

void TextView::setText(std::string text, const TextOptions& changes)
{
    if (!m_drawing)
        return;
    TextOptions boxed = changes;
    boxed.width = changes.width.value_or(getSize().width);
    boxed.height = changes.height.value_or(getSize().height);
    m_res.setText(convert2SafeString(std::move(text)), boxed);
    m_drawing->setSize(m_res.getSize());
    fitFrame({*boxed.width, *boxed.height});
}

void TextView::fitFrame(Size wanted)
{
    setSize(wanted.width > 0 ? wanted.width : m_res.getWidth(),
        wanted.height > 0 ? wanted.height : m_res.getHeight());
}

void TextView::setFontSize(double fontSize)
{
    if (!m_drawing)
        return;
    m_res.setFontSize(fontSize);
    m_drawing->setSize(m_res.getSize());
    update();
}

void TextView::onEventTouch(const TouchEvent& touch)
{
    onClick(touch);
    scrollBy(touch);
}

void TextView::onClick(const TouchEvent& touch)
{
    if (touch.action == kFingerDown)
        m_down = touchPoint(touch);
    else if (touch.action == kFingerUp && m_down == touchPoint(touch))
        m_onClick(touch);
}

double TextView::getViewLength() const
{
    return m_drawing ? along(getDirection(), m_drawing->getSize()) : 0;
}

void TextView::onScroll(const ScrollReport& report)
{
    // Without the margin flag, so that the bar follows a rebound too.
    ScrollableNode::onScroll({report.status, report.change, report.offset});
    if (m_drawing)
        setPosAlong(getDirection(), *m_drawing, report.offset);
}

double TextView::defaultScrollBarWidth() const
{
    return widgetDefaults().textViewScrollBarWidth.get();
}

void TextView::setDefaultScrollBarWidth(std::optional<double> width)
{
    widgetDefaults().textViewScrollBarWidth.set(width);
}

} // namespace gamehall
