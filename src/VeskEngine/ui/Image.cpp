#include "VeskEngine/ui/Image.h"

namespace gamehall {
namespace {

constexpr double kClickTolerance = 20;

} // namespace

Image::Image(const ImageSource& file, const ImageOptions& options)
    : Image(std::make_unique<ResImage>(file, options.fmt, options.filter), options.grid)
{
}

Image::Image(std::unique_ptr<ResImage> res, std::optional<Insets> grid)
    : DrawingImage(*res, grid)
    , m_res(std::move(res))
{
}

void Image::setFile(const ImageSource& file)
{
    if (file.empty())
        return;
    m_res->setFile(file);
    setResRect(0, *m_res);
}

void Image::setOnClick(ClickCallback callback, std::optional<int> pressTint)
{
    m_enable = true;
    m_onClick = std::move(callback);
    if (pressTint)
        m_pressTint = pressTint;
    takeTouches(*this);
}

void Image::takeTouches(DrawingBase& from)
{
    from.setEventTouch(handler(this, [this](const TouchEvent& touch) {
        if (m_enable)
            onClick(touch);
    }));
}

void Image::onClick(const TouchEvent& touch)
{
    if (touch.action == kFingerDown)
        m_down = touchPoint(touch);

    if (!isPressing(touch))
        setColor(kNoTint);
    else if (m_pressTint)
        setColor(Color{*m_pressTint, *m_pressTint, *m_pressTint});

    if (touch.action == kFingerUp && isInside(touch) && strayFrom(m_down, touch) < kClickTolerance)
        m_onClick(touch);
}

} // namespace gamehall
