#include "platform/render/SceneNode.h"

#include "platform/render/Scene.h"

#include <algorithm>
#include <utility>

namespace gamehall::platform {

SceneNode::SceneNode(Scene& scene)
    : m_scene(scene)
{
}

SceneNode::~SceneNode()
{
    setMask(nullptr);
    setParent(nullptr);
    for (SceneNode* child : m_children)
        child->m_parent = nullptr;
}

NodeState& SceneNode::edit()
{
    m_scene.invalidate();
    return m_state;
}

void SceneNode::setParent(SceneNode* parent)
{
    if (m_parent)
        std::erase(m_parent->m_children, this);
    m_parent = parent;
    if (m_parent) {
        m_attachOrder = ++m_parent->m_attachments;
        joinSiblings();
    }
    m_scene.invalidate();
}

void SceneNode::setLevel(int level)
{
    if (std::exchange(m_level, level) == level || !m_parent)
        return;
    std::erase(m_parent->m_children, this);
    joinSiblings();
    m_scene.invalidate();
}

void SceneNode::joinSiblings()
{
    const auto rank = [](const SceneNode* node) { return std::pair(node->m_level, node->m_attachOrder); };
    std::vector<SceneNode*>& siblings = m_parent->m_children;
    siblings.insert(std::ranges::upper_bound(siblings, rank(this), {}, rank), this);
}

void SceneNode::setMask(SceneNode* mask)
{
    if (const auto previous = m_mask.lock())
        --previous->m_maskedNodes;
    m_mask = mask ? mask->weak_from_this() : std::weak_ptr<SceneNode>();
    if (mask)
        ++mask->m_maskedNodes;
    m_scene.invalidate();
}

Point SceneNode::screenOrigin() const
{
    return m_parent && !m_state.screenRelative ? m_parent->screenOrigin() + m_state.position
                                               : m_state.position;
}

bool SceneNode::isWithin(const SceneNode& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->isWithin(ancestor));
}

} // namespace gamehall::platform
