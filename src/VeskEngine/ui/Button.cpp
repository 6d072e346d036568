#include "VeskEngine/ui/Button.h"

namespace gamehall {

Button::Button(const ImageSource& normalFile, const ImageSource& disableFile, const ImageOptions& options)
    : Images({normalFile, disableFile}, options)
    , m_hasDisableImage(!disableFile.empty())
{
    takeTouches(*this);
}

void Button::setOnClick(ClickCallback callback, ButtonResponse responseType)
{
    m_onClick = std::move(callback);
    m_responseType = responseType;
}

void Button::setEnable(bool enable)
{
    Images::setEnable(enable);
    showLook(enable);
}

void Button::onClick(const TouchEvent& touch)
{
    const bool pressed = m_responseType == kButtonUpInside ? isPressing(touch) : !isRelease(touch);
    showLook(!pressed);
    if (touch.action == kFingerUp && respondsTo(touch))
        m_onClick(touch);
}

bool Button::respondsTo(const TouchEvent& release) const
{
    if (m_responseType == kButtonUpInside)
        return isInside(release);
    return m_responseType != kButtonUpOutside || !isInside(release);
}

void Button::showLook(bool normal)
{
    if (m_hasDisableImage)
        showEnableWithDisableImage(normal);
    else
        showEnableWithoutDisableImage(normal);
}

void Button::showEnableWithDisableImage(bool normal)
{
    Images::setImageIndex(normal ? 0 : 1);
}

void Button::showEnableWithoutDisableImage(bool normal)
{
    DrawingBase::setColor(normal ? kNoTint : kPressedTint);
}

} // namespace gamehall
