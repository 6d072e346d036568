#include "VeskEngine/ui/CustomNode.h"

namespace gamehall {
namespace {

template <class Res, class Source>
std::unique_ptr<Res> makeUnlessEmpty(const Source& source)
{
    return source.empty() ? nullptr : std::make_unique<Res>(source);
}

} // namespace

CustomNode::CustomNode(const Options& options)
{
    if (options.vertices.empty() || options.indices.empty())
        return;
    m_vertexRes = std::make_unique<ResDoubleArray>(options.vertices);
    m_indexRes = std::make_unique<ResUShortArray>(options.indices);
    m_texRes = makeUnlessEmpty<ResImage>(options.textureFile);
    m_texCoordRes = makeUnlessEmpty<ResDoubleArray>(options.textureCoords);
    m_colorRes = makeUnlessEmpty<ResDoubleArray>(options.colorArray);
    setMesh({
        .renderType = options.renderType,
        .userDataType = options.userDataType,
        .vertices = m_vertexRes.get(),
        .indices = m_indexRes.get(),
        .texture = m_texRes.get(),
        .texCoords = m_texCoordRes.get(),
        .colors = m_colorRes.get(),
    });
}

} // namespace gamehall
