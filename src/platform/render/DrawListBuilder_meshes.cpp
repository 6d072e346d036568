#include "platform/render/DrawListBuilder.h"

#include "platform/render/Picture.h"
#include "platform/render/Program.h"
#include "platform/render/SceneNode.h"

#include <algorithm>

namespace gamehall::platform {
namespace {

/// What is bound to a parameter that the node's program declares.
template <class Data>
const Data* boundTo(const NodeState& state, std::string_view name, size_t* size = nullptr)
{
    const auto& parameters = state.program->parameters;
    const auto parameter = std::ranges::find(parameters, name, &ProgramParameter::name);
    const auto data = state.programData.find(name);
    if (parameter == parameters.end() || data == state.programData.end())
        return nullptr;
    if (size)
        *size = static_cast<size_t>(parameter->size);
    const auto* bound = std::get_if<std::shared_ptr<const Data>>(&data->second);
    return bound ? bound->get() : nullptr;
}

class Attribute {
public:
    Attribute(const NodeState& state, std::string_view name)
        : m_numbers(boundTo<std::vector<double>>(state, name, &m_size))
    {
    }

    size_t count() const { return m_numbers && m_size > 0 ? m_numbers->size() / m_size : 0; }
    double at(size_t vertex, size_t component, double fallback) const
    {
        return vertex < count() && component < m_size ? (*m_numbers)[vertex * m_size + component] : fallback;
    }

private:
    size_t m_size = 0;
    const std::vector<double>* m_numbers;
};

Primitive separateForm(Primitive primitive)
{
    if (primitive == Primitive::Points)
        return primitive;
    return primitive < Primitive::Triangles ? Primitive::Lines : Primitive::Triangles;
}

/// Spells strips, fans and loops out as separate lines or triangles, so that meshes can share a draw call.
/// A piece with an index past the vertices is left out.
std::vector<size_t> cornersOf(Primitive primitive, const std::vector<double>& indices, size_t vertexCount)
{
    std::vector<size_t> corners;
    const auto add = [&](auto... places) {
        if (((indices[places] >= 0 && indices[places] < static_cast<double>(vertexCount)) && ...))
            (corners.push_back(static_cast<size_t>(indices[places])), ...);
    };
    for (size_t i = 0; i < indices.size(); ++i) {
        const bool joinsLines = primitive == Primitive::LineStrip || primitive == Primitive::LineLoop;
        if (primitive == Primitive::Points)
            add(i);
        else if ((primitive == Primitive::Lines && i % 2 == 1) || (joinsLines && i >= 1))
            add(i - 1, i);
        else if ((primitive == Primitive::Triangles && i % 3 == 2)
            || (primitive == Primitive::TriangleStrip && i >= 2))
            add(i - 2, i - 1, i);
        else if (primitive == Primitive::TriangleFan && i >= 2)
            add(size_t{0}, i - 1, i);
    }
    if (primitive == Primitive::LineLoop && indices.size() > 2)
        add(indices.size() - 1, size_t{0});
    return corners;
}

} // namespace

void DrawListBuilder::addMesh(const NodeState& state, const Placement& placed)
{
    const auto* indices = boundTo<std::vector<double>>(state, "index");
    const auto* picture = boundTo<Picture>(state, "texture0");
    if (!indices || (picture && !picture->texture))
        return;
    const Attribute positions(state, "a_position");
    const Attribute coordinates(state, "a_tex_coord");
    const Attribute colors(state, "a_color");

    DrawItem item = beginItem(state, placed);
    item.state.primitive = separateForm(state.primitive);
    item.state.lineWidth = static_cast<float>(state.lineWidth);
    if (picture) {
        item.texture = picture->sampledAnywhere().texture;
        item.state.sampling = picture->filter == kFilterLinear ? Sampling::Linear : Sampling::Nearest;
    }

    const std::vector<size_t> corners = cornersOf(state.primitive, *indices, positions.count());
    for (const size_t i : corners) {
        const Point point = placed.toScreen({positions.at(i, 0, 0), positions.at(i, 1, 0)});
        const glm::dvec4 color(
            colors.at(i, 0, 1), colors.at(i, 1, 1), colors.at(i, 2, 1), colors.at(i, 3, 1));
        m_list.vertices.push_back({static_cast<float>(point.x), static_cast<float>(point.y),
            static_cast<float>(coordinates.at(i, 0, 0)), static_cast<float>(coordinates.at(i, 1, 0)),
            vertexColor(placed.color * color)});
    }
    endItem(std::move(item), state, placed, corners);
}

} // namespace gamehall::platform
