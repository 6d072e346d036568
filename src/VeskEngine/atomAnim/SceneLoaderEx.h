// The layout type "AnimFrame".
#pragma once

namespace gamehall {

class DrawingBase;
class LayoutNode;

/// Builds an Images node from a list of frames, or from a pattern such as "spark_%d.png" and `imageNum`.
DrawingBase* loadAnimFrame(const LayoutNode& node);

} // namespace gamehall
