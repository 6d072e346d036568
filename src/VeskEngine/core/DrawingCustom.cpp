#include "VeskEngine/core/DrawingCustom.h"

#include "VeskEngine/core/DrawingAdapters.h"
#include "platform/render/SceneNode.h"

namespace gamehall {

void DrawingCustom::setMesh(const Mesh& mesh)
{
    if (!mesh.vertices || !mesh.indices)
        return;
    drawing_set_node_renderable(*this, mesh.renderType, mesh.userDataType);
    drawing_set_node_vertex(*this, *mesh.vertices, *mesh.indices);
    if (mesh.texture && mesh.texCoords)
        drawing_set_node_texture(*this, *mesh.texture, *mesh.texCoords);
    if (mesh.colors)
        drawing_set_node_colors(*this, *mesh.colors);
}

void DrawingCustom::setLineWidth(double width)
{
    sceneNode().edit().lineWidth = width;
}

} // namespace gamehall
