#pragma once

#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/ImageSource.h"
#include "VeskEngine/core/Timer.h"

#include <memory>
#include <vector>

namespace gamehall {

class DrawingImage;
class ResImage;

struct FrameAnimationOptions {
    std::vector<ImageSource> frames;
    /// The milliseconds of one pass over all frames.
    double time = 500;
    /// The number of passes; below 1 the frames cycle until they are stopped.
    int repeatCount = 1;
    double delay = 0;
    /// Comes one frame interval after the last frame, which stays.
    Callback<void()> onComplete;
    /// For large frames that are seen once, such as a winner's effect: only the next few are loaded ahead,
    /// and each frame is let go when the next one is shown, so that a few frames are held and not all.
    bool streamed = false;
};

/// Shows frames one after another as the pictures 1 to n of an image. Each frame is loaded when it is first
/// shown and kept for later runs, unless the run is streamed; another frame in its place replaces it.
class FrameAnimation {
public:
    explicit FrameAnimation(DrawingImage& image);
    ~FrameAnimation();

    void play(FrameAnimationOptions options);
    void stop();

private:
    struct CachedFrame {
        ImageSource source;
        std::unique_ptr<ResImage> res;
    };

    bool isCached(size_t frame) const;
    /// From `first` on: all frames, or the next few of a streamed run.
    void loadAhead(size_t first);
    std::unique_ptr<ResImage> load(size_t frame) const;
    void startFrames();
    void onTick();
    void showFrame(size_t frame);

    DrawingImage& m_image;
    FrameAnimationOptions m_options;
    std::vector<CachedFrame> m_reses;
    /// The frames loaded ahead of their first showing, so that their pictures are decoded by then. Held until
    /// shown or until the run ends: let go, they would count as unused pictures, push out others that come
    /// back soon, and could be dropped themselves before their turn.
    std::vector<std::unique_ptr<ResImage>> m_ahead;
    size_t m_nextFrame = 0;
    Timer m_timer;
};

} // namespace gamehall
