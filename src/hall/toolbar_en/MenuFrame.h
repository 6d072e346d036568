#pragma once

#include "VeskEngine/core/Callback.h"
#include "platform/render/Geometry.h"

namespace gamehall {

class DrawingBase;
class MoveEffectAnim;

/// The focus frame of the English toolbar or of one of its drop-downs, which exists only while the focus is
/// there.
class MenuFrame {
public:
    /// Makes the frame unless it exists.
    void create(DrawingBase& parent, Point pos, Size size, int level, bool visible);
    void remove();
    void show();

    /// Glides to a view that has just got the focus. From now on the ends of earlier glides do nothing.
    void focus(Point pos, Callback<void()> onArrive);
    /// Glides on from the focused view.
    void glide(Point pos, Callback<void()> onArrive);
    void bounce(Point towards);
    /// Lets the frame glide off and end there. It is this object's no longer: the next focus makes a new one,
    /// and the ends of earlier glides do nothing.
    void glideAway(Point pos, Callback<void()> onGone);

private:
    Ref<MoveEffectAnim> m_frame;
    int m_index = 0;
};

} // namespace gamehall
