#pragma once

#include "platform/render/Box.h"

#include <functional>
#include <vector>

namespace gamehall::platform {

struct DrawList;
struct Texture;

/// The parts of the screen that have to be drawn again, as a few boxes.
class Damage {
public:
    void add(Box box);
    /// Tells whether a texture is known to be opaque all over.
    using IsOpaque = std::function<bool(const Texture&)>;

    /// Adds the places where the two lists may give different pixels. False when there are none.
    bool addDifference(const DrawList& before, const DrawList& after, const IsOpaque& isOpaque = {});

    const std::vector<Box>& boxes() const { return m_boxes; }
    void clear() { m_boxes.clear(); }

private:
    std::vector<Box> m_boxes;
};

} // namespace gamehall::platform
