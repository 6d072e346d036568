#include "VeskEngine/core/FrameAnimation.h"

#include "VeskEngine/core/DrawingImage.h"
#include "VeskEngine/core/ResImage.h"

#include <algorithm>

namespace gamehall {
namespace {

/// Of a streamed run: a frame is loaded this many frame intervals before it is shown, ample for decoding it.
constexpr size_t kStreamedAhead = 2;

} // namespace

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
    loadAhead(0);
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

void FrameAnimation::loadAhead(size_t first)
{
    const size_t count = m_options.frames.size();
    const size_t end = m_options.streamed ? std::min(count, first + kStreamedAhead) : count;
    for (size_t frame = first; frame < end; ++frame) {
        if (!isCached(frame) && !m_ahead[frame])
            m_ahead[frame] = load(frame);
    }
}

std::unique_ptr<ResImage> FrameAnimation::load(size_t frame) const
{
    auto res = std::make_unique<ResImage>(m_options.frames[frame]);
    // A streamed run loads its frames again ahead of their next showing.
    if (m_options.streamed)
        res->dropWhenUnused();
    return res;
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
        m_reses[frame] = {m_options.frames[frame], ahead ? std::move(ahead) : load(frame)};
    }
    CachedFrame& cached = m_reses[frame];
    // Added every time, since the image's owner may have removed its pictures since the last run.
    const int index = static_cast<int>(frame) + 1;
    m_image.addImage(*cached.res, index);
    m_image.setImageIndex(index);
    if (!m_options.streamed)
        return;
    const size_t count = m_options.frames.size();
    if (const size_t before = (frame + count - 1) % count; before != frame && before < m_reses.size()) {
        m_image.removeImage(static_cast<int>(before) + 1);
        m_reses[before].res.reset();
    }
    loadAhead(frame + 1);
}

} // namespace gamehall
