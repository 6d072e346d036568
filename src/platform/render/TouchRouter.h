// Finds the nodes under the finger and tells them of the gesture.
#pragma once

#include "platform/input/InputEvent.h"

#include <memory>

namespace gamehall::platform {

class SceneNode;
class TouchTarget;

struct Touch {
    TouchInput input;
    /// The target under the finger now, if any.
    TouchTarget* current = nullptr;
};

class TouchTarget {
public:
    virtual void onTouch(const Touch& touch) = 0;
    virtual void onDrag(const Touch& touch) = 0;

protected:
    ~TouchTarget() = default;
};

/// The topmost touchable target at that pixel of the screen, if any.
TouchTarget* touchTargetAt(SceneNode& root, Size screen, Point position);

/// A gesture goes, from down to up, to the topmost touchable node on which it began, and to the topmost
/// draggable one unless a touchable node from outside its subtree lies over that.
class TouchRouter {
public:
    TouchRouter(SceneNode& root, Size screen);

    void route(const TouchInput& input);

private:
    void begin(Point position);
    void deliver(const TouchInput& input);

    SceneNode& m_root;
    Size m_screen;
    std::weak_ptr<SceneNode> m_touched;
    std::weak_ptr<SceneNode> m_dragged;
};

} // namespace gamehall::platform
