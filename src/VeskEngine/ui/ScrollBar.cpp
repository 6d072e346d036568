#include "VeskEngine/ui/ScrollBar.h"

#include "VeskEngine/ui/Axis.h"
#include "VeskEngine/ui/WidgetDefaults.h"

namespace gamehall {
namespace {

constexpr int kFadeSequence = 0;
constexpr Insets kVerticalGrid{2, 2, 4, 4};
constexpr Insets kHorizontalGrid{4, 4, 2, 2};

} // namespace

ScrollBar::ScrollBar(ScrollDirection direction, double frameLength, double viewLength)
    : Image(widgetDefaults().scrollBarImage.get(),
        {.grid = direction == kHorizontal ? kHorizontalGrid : kVerticalGrid})
    , m_direction(direction)
    , m_frameLength(frameLength)
    , m_viewLength(viewLength)
{
    setInvisibleTime();
    setSmallestLength();
}

void ScrollBar::setFile(const ImageSource& file)
{
    Image::setFile(file.empty() ? widgetDefaults().scrollBarImage.get() : file);
}

void ScrollBar::setInvisibleTime(std::optional<double> time)
{
    m_invisibleTime = time.value_or(widgetDefaults().scrollBarInvisibleTime.get());
}

void ScrollBar::setSmallestLength(std::optional<double> length)
{
    m_smallestLength = length.value_or(widgetDefaults().scrollBarSmallestLength.get());
}

void ScrollBar::setFrameLength(double length)
{
    m_frameLength = length;
    place();
    setVisibleImmediately(false);
}

void ScrollBar::setViewLength(double length)
{
    m_viewLength = length;
    place();
    setVisibleImmediately(false);
}

void ScrollBar::setStartPos(double position)
{
    m_startPos = position;
    setScrollPos(m_scrollPos);
}

void ScrollBar::setScrollPos(double offset)
{
    m_scrollPos = offset;
    place();
    setVisible(true);
}

void ScrollBar::place()
{
    if (m_viewLength <= 0)
        return;
    double position = -m_scrollPos / m_viewLength * m_frameLength;
    double length = m_frameLength * m_frameLength / m_viewLength;
    if (position < 0) {
        length = std::max(length + position, m_smallestLength);
        position = 0;
    } else if (m_scrollPos < m_frameLength - m_viewLength) {
        length = std::max(m_frameLength - position, m_smallestLength);
        position = m_frameLength - length;
    }

    setPosAlong(m_direction, *this, m_startPos + position);
    if (m_direction == kVertical)
        setSize(std::nullopt, length);
    else
        setSize(length, std::nullopt);
}

void ScrollBar::setVisible(bool visible)
{
    removeProp(kFadeSequence);
    if (visible && isNeeded())
        Image::setVisible(true);
    else
        addPropTransparency(kFadeSequence, {.duration = m_invisibleTime}, 1, 0);
}

void ScrollBar::setVisibleImmediately(bool visible)
{
    removeProp(kFadeSequence);
    Image::setVisible(visible && isNeeded());
}

void ScrollBar::setDefaultImage(std::optional<ImageSource> file)
{
    widgetDefaults().scrollBarImage.set(std::move(file));
}

void ScrollBar::setDefaultInvisibleTime(std::optional<double> time)
{
    widgetDefaults().scrollBarInvisibleTime.set(time);
}

void ScrollBar::setDefaultSmallestLength(std::optional<double> length)
{
    widgetDefaults().scrollBarSmallestLength.set(length);
}

} // namespace gamehall
