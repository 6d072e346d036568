#include "platform/render/TouchRouter.h"

#include "platform/render/Placement.h"
#include "platform/render/SceneNode.h"

#include <cmath>

namespace gamehall::platform {
namespace {

using Role = TouchTarget* NodeState::*;

struct Search {
    SceneNode* topmost(SceneNode& node, const Placement& parent) const;

    Point position;
    bool touchable = false;
    bool draggable = false;
};

SceneNode* Search::topmost(SceneNode& node, const Placement& parent) const
{
    const NodeState& state = node.state();
    if (!state.visible || !state.pickable)
        return nullptr;
    const Placement placed = parent.child(node);
    if (!placed.clip.overlaps(outerBox({std::floor(position.x), std::floor(position.y), 1, 1})))
        return nullptr;
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        if (SceneNode* found = topmost(**child, placed))
            return found;
    }
    const bool wanted = (touchable && state.touchTarget) || (draggable && state.dragTarget);
    const Rect area{0, 0, state.size.width, state.size.height};
    return wanted && area.contains(placed.toLocal(position)) ? &node : nullptr;
}

TouchTarget* targetOf(const SceneNode* node, Role role)
{
    return node ? node->state().*role : nullptr;
}

} // namespace

TouchTarget* touchTargetAt(SceneNode& root, Size screen, Point position)
{
    const Search search{.position = position, .touchable = true};
    return targetOf(search.topmost(root, Placement::screen(screen)), &NodeState::touchTarget);
}

TouchRouter::TouchRouter(SceneNode& root, Size screen)
    : m_root(root)
    , m_screen(screen)
{
}

void TouchRouter::route(const TouchInput& input)
{
    if (input.action == kFingerDown) {
        // The release of the last gesture may have been lost.
        deliver({kFingerCancel, input.position});
        begin(input.position);
    }
    deliver(input);
    if (input.action != kFingerDown && input.action != kFingerMove) {
        m_touched.reset();
        m_dragged.reset();
    }
}

void TouchRouter::begin(Point position)
{
    const Placement screen = Placement::screen(m_screen);
    SceneNode* touched = Search{.position = position, .touchable = true}.topmost(m_root, screen);
    SceneNode* dragged = Search{.position = position, .draggable = true}.topmost(m_root, screen);
    const SceneNode* either = Search{position, true, true}.topmost(m_root, screen);
    const bool drags = dragged && either->isWithin(*dragged);
    m_touched = touched ? touched->weak_from_this() : std::weak_ptr<SceneNode>();
    m_dragged = drags ? dragged->weak_from_this() : std::weak_ptr<SceneNode>();
}

void TouchRouter::deliver(const TouchInput& input)
{
    if (TouchTarget* target = targetOf(m_touched.lock().get(), &NodeState::touchTarget))
        target->onTouch({input, touchTargetAt(m_root, m_screen, input.position)});
    if (TouchTarget* target = targetOf(m_dragged.lock().get(), &NodeState::dragTarget)) {
        const Search search{.position = input.position, .draggable = true};
        target->onDrag(
            {input, targetOf(search.topmost(m_root, Placement::screen(m_screen)), &NodeState::dragTarget)});
    }
}

} // namespace gamehall::platform
