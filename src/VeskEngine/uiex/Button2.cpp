#include "VeskEngine/uiex/Button2.h"

namespace gamehall {
namespace {

constexpr double kListDragTolerance = 20;

} // namespace

Button2::Button2(const ImageSource& file, const ImageSource& disableFile, const ImageOptions& options)
    : Images({file, disableFile}, options)
{
    takeTouches(*this);
}

void Button2::setEnable(bool enable)
{
    Images::setEnable(enable);
    setImageIndex(enable ? 0 : 1);
}

void Button2::onClick(const TouchEvent& touch)
{
    if (touch.action == kFingerDown)
        m_pressedAt = touchPoint(touch);
    setImageIndex(isPressing(touch) ? 1 : 0);
    if (touch.action == kFingerUp && isInside(touch) && isClick(m_pressedAt, touchPoint(touch)))
        m_onClick(touch);
}

bool ListViewButton2::isClick(Point down, Point up) const
{
    return std::abs(up.y - down.y) < kListDragTolerance;
}

} // namespace gamehall
