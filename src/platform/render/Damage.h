#pragma once

#include "platform/render/Box.h"

#include <functional>
#include <vector>

namespace gamehall::platform {

struct DrawItem;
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

/// A picture recorded of the screen and drawn texel for pixel where it was recorded shows what its items
/// would show there, if they too are drawn texel for pixel and the first of them hides all that lies under
/// them: those items, while the picture is yet to be made; null for any other item.
const DrawList* recordingShownInPlace(const DrawItem& item, const Damage::IsOpaque& isOpaque);

} // namespace gamehall::platform
