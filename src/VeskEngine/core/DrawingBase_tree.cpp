#include "VeskEngine/core/DrawingBase.h"

#include "VeskEngine/core/Rendering.h"
#include "platform/render/Renderer.h"
#include "platform/render/Scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace gamehall {

bool DrawingBase::setParent(DrawingBase* parent)
{
    m_parent = parent;
    if (isDestroyed())
        return true;
    m_node->setParent(parent ? parent->m_node.get() : &renderer().scene().root());
    if (fillsAnything())
        reviseSize();
    revisePos();
    return true;
}

void DrawingBase::leaveParent()
{
    if (DrawingBase* parent = std::exchange(m_parent, nullptr))
        std::erase(parent->m_children, this);
}

bool DrawingBase::addChild(DrawingBase* child)
{
    if (!child || child->isDestroyed() || m_node->isWithin(*child->m_node))
        return false;
    if (isDestroyed()) {
        child->destroy();
        return false;
    }
    // A child is placed in its parent's size.
    measure();
    if (child->m_parent)
        child->m_parent->removeChild(child);
    // An override may have declined to let the child go.
    child->leaveParent();
    const bool accepted = child->setParent(this);
    m_children.push_back(child);
    return accepted;
}

bool DrawingBase::removeChild(DrawingBase* child, bool doCleanup)
{
    if (!child || child->m_parent != this)
        return false;
    child->leaveParent();
    const bool accepted = child->setParent(nullptr);
    if (doCleanup)
        child->destroy();
    return accepted;
}

std::vector<DrawingBase*> DrawingBase::removeAllChildren(bool doCleanup)
{
    std::vector<DrawingBase*> children = m_children;
    for (DrawingBase* child : children)
        DrawingBase::removeChild(child, doCleanup);
    if (doCleanup)
        children.clear();
    return children;
}

void DrawingBase::addToRoot()
{
    if (m_parent)
        m_parent->removeChild(this);
    leaveParent();
    setParent(nullptr);
}

DrawingBase* DrawingBase::addTo(DrawingBase* parent)
{
    if (parent)
        parent->addChild(this);
    return this;
}

void DrawingBase::removeSelf()
{
    removeFromParent();
    destroy();
}

void DrawingBase::removeFromParent(bool doClean)
{
    if (m_parent)
        m_parent->removeChild(this, doClean);
}

DrawingBase* DrawingBase::getChildByName(std::string_view name) const
{
    const auto found = std::ranges::find(m_children, name, &DrawingBase::m_name);
    return found == m_children.end() ? nullptr : *found;
}

DrawingBase* DrawingBase::getChildByName2(std::string_view name)
{
    if (m_name == name)
        return this;
    for (DrawingBase* child : m_children) {
        if (DrawingBase* found = child->getChildByName2(name))
            return found;
    }
    return nullptr;
}

void DrawingBase::throwMissingNode(std::string_view name) const
{
    throw std::logic_error(fmt::format("{} has no node \"{}\" of the expected kind", className(), name));
}

std::vector<std::string> DrawingBase::getFullName() const
{
    return getRelativeName(nullptr).value();
}

std::optional<std::vector<std::string>> DrawingBase::getRelativeName(const DrawingBase* relativeRoot) const
{
    std::vector<std::string> names;
    for (const DrawingBase* node = this; node; node = node->m_parent) {
        if (!node->m_name.empty())
            names.insert(names.begin(), node->m_name);
        if (node == relativeRoot)
            return names;
    }
    return relativeRoot ? std::nullopt : std::optional(names);
}

} // namespace gamehall
