#pragma once

#include "VeskEngine/ui/CustomNode.h"

namespace gamehall {

/// A green ring at the root of the drawing tree, for as long as this object lives. It counts screen pixels.
class DrawingCircle {
public:
    explicit DrawingCircle(double x = 250, double y = 250, double radius = 100);
    DrawingCircle(const DrawingCircle&) = delete;
    DrawingCircle& operator=(const DrawingCircle&) = delete;
    ~DrawingCircle() { release(); }

    void release() { destroy(m_drawing); }

private:
    Ref<CustomNode> m_drawing;
};

} // namespace gamehall
