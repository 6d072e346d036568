#include "VeskEngine/core/DrawingImage.h"

namespace gamehall {

void DrawingImage::playAnimation(FrameAnimationOptions options)
{
    if (isDestroyed())
        return;
    if (!m_frameAnimation)
        m_frameAnimation = std::make_unique<FrameAnimation>(*this);
    m_frameAnimation->play(std::move(options));
}

void DrawingImage::stopAnimation()
{
    if (m_frameAnimation)
        m_frameAnimation->stop();
}

void DrawingImage::dtor()
{
    m_frameAnimation.reset();
    DrawingBase::dtor();
}

} // namespace gamehall
