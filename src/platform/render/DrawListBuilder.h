#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Placement.h"
#include "platform/render/Renderer.h"

namespace gamehall::platform {

struct NodeState;

/// Walks a scene tree and writes down what there is to draw. It leaves out what is hidden, transparent,
/// clipped away or off the screen.
class DrawListBuilder {
public:
    /// `texts`, when given, collects the texts that are drawn.
    DrawListBuilder(DrawList& list, Size screen, std::vector<VisibleText>* texts = nullptr);

    void addTree(const SceneNode& root);
    /// Stretches the node over the screen, whatever its place, its visibility and its properties.
    void addFillingScreen(const SceneNode& node);

private:
    void visit(const SceneNode& node, const Placement& parent);
    void addSubtree(const SceneNode& node, const Placement& placed);
    void addMask(const SceneNode& mask, MaskStep step);
    void addContent(const NodeState& state, const Placement& placed);

    void addImage(const NodeState& state, const Placement& placed);
    void addMesh(const NodeState& state, const Placement& placed);

    DrawItem beginItem(const NodeState& state, const Placement& placed) const;
    /// `corners` holds, for each vertex of a mesh, its place in the arrays that are bound to the program.
    void endItem(
        DrawItem item, const NodeState& state, const Placement& placed, std::span<const size_t> corners = {});

    DrawList& m_list;
    Size m_screen;
    std::vector<VisibleText>* m_texts;
    int m_maskDepth = 0;
    MaskStep m_maskStep = MaskStep::None;
};

/// Premultiplies a colour for a vertex.
VertexColor vertexColor(const glm::dvec4& color);

} // namespace gamehall::platform
