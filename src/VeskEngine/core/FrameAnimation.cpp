#include "VeskEngine/core/FrameAnimation.h"

#include "VeskEngine/core/DrawingImage.h"
#include "VeskEngine/core/ResImage.h"

namespace gamehall {

FrameAnimation::FrameAnimation(DrawingImage& image)
    : m_image(image)
{
}

FrameAnimation::~FrameAnimation() = default;

void FrameAnimation::play(FrameAnimationOptions options)
{
    stop();
    m_image.setImageIndex(0);
    m_options = std::move(options);
    m_nextFrame = 0;
    if (m_options.frames.empty())
        return;
    // Loading a picture starts its decoding, which then is done by the time its frame comes.
    for (const ImageSource& frame : m_options.frames)
        ResImage{frame};
    if (m_options.delay > 0)
        m_timer.once(m_options.delay, [this] { startFrames(); });
    else
        startFrames();
}

void FrameAnimation::startFrames()
{
    m_timer.repeat(m_options.time / static_cast<double>(m_options.frames.size()), [this] { onTick(); });
}

void FrameAnimation::onTick()
{
    if (m_nextFrame == m_options.frames.size()) {
        if (m_options.repeatCount > 0 && --m_options.repeatCount == 0) {
            stop();
            m_options.onComplete();
            return;
        }
        m_nextFrame = 0;
    }
    showFrame(m_nextFrame++);
}

void FrameAnimation::showFrame(size_t frame)
{
    if (frame >= m_reses.size())
        m_reses.resize(frame + 1);
    CachedFrame& cached = m_reses[frame];
    const ImageSource& source = m_options.frames[frame];
    if (!cached.res || cached.source != source)
        cached = {source, std::make_unique<ResImage>(source)};
    // Added every time, since the image's owner may have removed its pictures since the last run.
    const int index = static_cast<int>(frame) + 1;
    m_image.addImage(*cached.res, index);
    m_image.setImageIndex(index);
}

} // namespace gamehall
