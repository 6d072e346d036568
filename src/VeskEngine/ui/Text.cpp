#include "VeskEngine/ui/Text.h"

namespace gamehall {
namespace {

constexpr double kPressedAlpha = 0.5;

} // namespace

std::string convert2SafeString(std::string text)
{
    return text.empty() ? " " : std::move(text);
}

Text::Text(std::string text, const TextOptions& options)
    : Text(std::make_unique<ResText>(convert2SafeString(std::move(text)), options, kTextSingleLine))
{
}

Text::Text(std::unique_ptr<ResText> res)
    : DrawingImage(*res)
    , m_res(std::move(res))
{
}

void Text::setText(std::string text, const TextOptions& changes)
{
    m_res->setText(convert2SafeString(std::move(text)), changes);
    setSize(m_res->getSize());
}

void Text::setFontSize(double fontSize)
{
    m_res->setFontSize(fontSize);
    setSize(m_res->getSize());
}

void Text::setOnClick(ClickCallback callback)
{
    m_enable = true;
    m_restingAlpha = std::min(getTransparency(), 1.0);
    m_onClick = std::move(callback);
    setEventTouch(handler(this, &Text::onClick));
}

void Text::onClick(const TouchEvent& touch)
{
    if (!m_enable)
        return;
    const double pressedAlpha = m_restingAlpha < 1 ? 1 : kPressedAlpha;
    setTransparency(isPressing(touch) ? pressedAlpha : m_restingAlpha);
    if (touch.action == kFingerUp && isInside(touch))
        m_onClick(touch);
}

} // namespace gamehall
