#pragma once

#include "platform/render/SceneNode.h"

#include <utility>

namespace gamehall::platform {

/// The tree of nodes, and whether anything has been done to it that may change the picture.
class Scene {
public:
    SceneNode& root() { return m_root; }

    void invalidate() { m_changed = true; }
    bool takeChange() { return std::exchange(m_changed, false); }

private:
    bool m_changed = true;
    SceneNode m_root{*this};
};

} // namespace gamehall::platform
