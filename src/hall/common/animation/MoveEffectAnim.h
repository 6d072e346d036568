#pragma once

#include "VeskEngine/core/ImageSource.h"
#include "VeskEngine/core/Timer.h"
#include "VeskEngine/ui/Node.h"

#include <deque>

namespace gamehall {

class Image;

/// The frame that glides from the item that had the remote's focus to the one that has it now. Its moves
/// queue up and run one after another.
class MoveEffectAnim : public Node {
public:
    struct Move {
        Point pos;
        /// The frame keeps its size when this is absent, and on a curve.
        std::optional<Size> size;
        /// In frames; a bounce takes as many each way.
        int duration = 20;
        /// There and back, to show that the focus can go no further.
        bool reMove = false;
        /// Swings through the bottom of the screen when either end lies in its lower half.
        bool bazier = false;
        /// Called when the move ends. It may destroy the frame.
        Callback<void()> callback;
    };

    explicit MoveEffectAnim(const ImageSource& file);

    void setImgSize(Size size);
    Size getImgSize() const;
    /// A bounce that follows an unfinished bounce is dropped.
    void addAnim(Move move);

private:
    void nextAnim();
    void runCurve(Point from, Point to);
    void runStraight(const Move& move);
    void endMove();

    Ref<Image> m_img;
    /// The first is the running move.
    std::deque<Move> m_animList;
    bool m_reMove = false;
    Timer m_timer;
};

} // namespace gamehall
