// Where a node ends up and how it is tinted, once its properties and its ancestors have had their say.
#pragma once

#include "platform/render/Box.h"
#include "platform/render/Geometry.h"

#include <glm/mat3x3.hpp>
#include <glm/vec4.hpp>

namespace gamehall::platform {

class SceneNode;

struct Placement {
    /// That of the root.
    static Placement screen(Size size);
    /// That of any node, found by walking down from the root.
    static Placement of(const SceneNode& node, const Placement& screen);

    Placement child(const SceneNode& node) const;

    Point toScreen(Point local) const;
    /// Not a number when the node is scaled to nothing.
    Point toLocal(Point onScreen) const;
    /// The upright rectangle around a rectangle of the node.
    Rect boundsOf(Rect local) const;
    bool isUpright() const { return transform[0][1] == 0 && transform[1][0] == 0; }
    bool isOnlyMoved() const { return isUpright() && transform[0][0] == 1 && transform[1][1] == 1; }

    glm::dmat3 transform{1};
    /// Not premultiplied.
    glm::dvec4 color{1};
    Box clip;
    /// Not inherited.
    int imageIndex = 0;
};

/// The pixels whose centres lie in the rectangle, and all the pixels that it touches.
Box innerBox(Rect rect);
Box outerBox(Rect rect);

} // namespace gamehall::platform
