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
    m_ahead.resize(m_options.frames.size());
    for (size_t frame = 0; frame < m_options.frames.size(); ++frame) {
        if (!isCached(frame))
            m_ahead[frame] = std::make_unique<ResImage>(m_options.frames[frame]);
    }
    if (m_options.delay > 0)
        m_timer.once(m_options.delay, [this] { startFrames(); });
    else
        startFrames();
}

void FrameAnimation::stop()
{
    m_timer.stop();
    m_ahead.clear();
}

bool FrameAnimation::isCached(size_t frame) const
{
    return frame < m_reses.size() && m_reses[frame].res && m_reses[frame].source == m_options.frames[frame];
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
    if (!isCached(frame)) {
        auto ahead = frame < m_ahead.size() ? std::move(m_ahead[frame]) : nullptr;
        m_reses[frame] = {m_options.frames[frame],
            ahead ? std::move(ahead) : std::make_unique<ResImage>(m_options.frames[frame])};
    }
    CachedFrame& cached = m_reses[frame];
    // Added every time, since the image's owner may have removed its pictures since the last run.
    const int index = static_cast<int>(frame) + 1;
    m_image.addImage(*cached.res, index);
    m_image.setImageIndex(index);
}

} // namespace gamehall
