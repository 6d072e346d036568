#include "platform/render/DrawListBuilder.h"

#include "platform/render/Picture.h"
#include "platform/render/Program.h"
#include "platform/render/SceneNode.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace gamehall::platform {
namespace {

constexpr double kLeastVisibleAlpha = 0.5 / 255;

class Fingerprint {
public:
    template <class... Values>
    void add(const Values&... values)
    {
        (mix(std::hash<Values>{}(values)), ...);
    }
    template <class Element>
    void addBytes(std::span<const Element> elements)
    {
        add(std::string_view(reinterpret_cast<const char*>(elements.data()), elements.size_bytes()));
    }
    size_t value() const { return static_cast<size_t>(m_value); }

private:
    void mix(uint64_t part)
    {
        constexpr uint64_t kOddMultiplier = 0x9E3779B97F4A7C15;
        m_value = (m_value ^ part) * kOddMultiplier;
        m_value ^= m_value >> 32;
    }

    uint64_t m_value = 1;
};

size_t fingerprintOf(const DrawItem& item, std::span<const Vertex> vertices)
{
    const DrawState& state = item.state;
    Fingerprint print;
    print.addBytes(vertices);
    print.add(state.texture, state.sampling, state.blend.source, state.blend.destination, state.primitive,
        state.lineWidth, state.maskDepth, state.maskStep);
    print.add(item.bounds.left, item.bounds.top, item.bounds.right, item.bounds.bottom);
    if (item.call) {
        print.add(item.call->program);
        for (const ProgramArgument& argument : item.call->arguments) {
            print.addBytes(std::span(argument.numbers));
            print.add(argument.texture);
        }
    }
    return print.value();
}

Box boundsOf(std::span<const Vertex> vertices, double margin)
{
    Point low{vertices[0].x, vertices[0].y};
    Point high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min<double>(low.x, vertex.x), std::min<double>(low.y, vertex.y)};
        high = {std::max<double>(high.x, vertex.x), std::max<double>(high.y, vertex.y)};
    }
    return outerBox(
        {low.x - margin, low.y - margin, high.x - low.x + 2 * margin, high.y - low.y + 2 * margin});
}

ProgramArgument argumentOf(
    const ProgramParameter& parameter, const ProgramData& data, std::span<const size_t> corners)
{
    if (const auto* picture = std::get_if<std::shared_ptr<const Picture>>(&data)) {
        const bool linear = (*picture)->filter == kFilterLinear;
        return {.texture = (*picture)->sampledAnywhere().texture,
            .sampling = linear ? Sampling::Linear : Sampling::Nearest};
    }
    const std::vector<double>& numbers = *std::get<Numbers>(data);
    if (parameter.kind != PROGRAM_DATA_TYPE_ATTRIB)
        return {.numbers = {numbers.begin(), numbers.end()}};

    ProgramArgument argument;
    const auto size = static_cast<size_t>(parameter.size);
    for (const size_t corner : corners) {
        for (size_t i = corner * size; i < (corner + 1) * size; ++i)
            argument.numbers.push_back(i < numbers.size() ? static_cast<float>(numbers[i]) : 0);
    }
    return argument;
}

std::shared_ptr<const ProgramCall> callOf(
    const NodeState& state, glm::vec4 color, std::span<const size_t> corners)
{
    if (!state.program || state.program->fragmentSource.empty())
        return nullptr;
    auto call = std::make_shared<ProgramCall>();
    call->program = state.program;
    call->color = {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
    for (const ProgramParameter& parameter : state.program->parameters) {
        const auto bound = state.programData.find(parameter.name);
        const bool given = bound != state.programData.end();
        call->arguments.push_back(given ? argumentOf(parameter, bound->second, corners) : ProgramArgument{});
    }
    return call;
}

} // namespace

VertexColor vertexColor(const glm::dvec4& color)
{
    const auto toByte = [](double share) {
        return static_cast<uint8_t>(share > 0 ? std::min(share, 1.0) * 255 + 0.5 : 0);
    };
    return {toByte(color.r * color.a), toByte(color.g * color.a), toByte(color.b * color.a), toByte(color.a)};
}

DrawListBuilder::DrawListBuilder(DrawList& list, Size screen, std::vector<VisibleText>* texts)
    : m_list(list)
    , m_screen(screen)
    , m_texts(texts)
{
}

void DrawListBuilder::addTree(const SceneNode& root)
{
    visit(root, Placement::screen(m_screen));
}

void DrawListBuilder::addFillingScreen(const SceneNode& node)
{
    const Size size = node.state().size;
    if (!(size.width > 0 && size.height > 0))
        return;
    Placement placed = Placement::screen(m_screen);
    placed.transform[0].x = m_screen.width / size.width;
    placed.transform[1].y = m_screen.height / size.height;
    placed.imageIndex = node.state().imageIndex;
    addSubtree(node, placed);
}

void DrawListBuilder::visit(const SceneNode& node, const Placement& parent)
{
    if (!node.state().visible || node.isMask())
        return;
    const Placement placed = parent.child(node);
    if (!(placed.color.a >= kLeastVisibleAlpha) || placed.clip.empty())
        return;

    const SceneNode* mask = node.mask();
    if (!mask || !mask->parent()) {
        addSubtree(node, placed);
        return;
    }
    addMask(*mask, MaskStep::Raise);
    ++m_maskDepth;
    addSubtree(node, placed);
    addMask(*mask, MaskStep::Lower);
    --m_maskDepth;
}

void DrawListBuilder::addSubtree(const SceneNode& node, const Placement& placed)
{
    addContent(node.state(), placed);
    for (const SceneNode* child : node.children())
        visit(*child, placed);
}

void DrawListBuilder::addMask(const SceneNode& mask, MaskStep step)
{
    m_maskStep = step;
    addContent(mask.state(), Placement::of(mask, Placement::screen(m_screen)));
    m_maskStep = MaskStep::None;
}

void DrawListBuilder::addContent(const NodeState& state, const Placement& placed)
{
    if (!state.images.empty())
        addImage(state, placed);
    else if (state.program)
        addMesh(state, placed);
}

DrawItem DrawListBuilder::beginItem(const NodeState& state, const Placement& placed) const
{
    return {
        .state = {.blend = state.blend,
            .clip = placed.clip,
            .maskDepth = m_maskDepth,
            .maskStep = m_maskStep},
        .firstVertex = m_list.vertices.size(),
    };
}

void DrawListBuilder::endItem(
    DrawItem item, const NodeState& state, const Placement& placed, std::span<const size_t> corners)
{
    item.vertexCount = m_list.vertices.size() - item.firstVertex;
    if (item.vertexCount == 0)
        return;
    item.call = callOf(state, placed.color, corners);
    // A program chooses the size of its points itself.
    const bool unbounded = item.call && item.state.primitive == Primitive::Points;
    const double margin = item.state.primitive == Primitive::Triangles ? 0 : item.state.lineWidth;
    const std::span<const Vertex> vertices = m_list.verticesOf(item);
    item.bounds = unbounded ? placed.clip : boundsOf(vertices, margin).intersected(placed.clip);
    if (item.bounds.empty()) {
        m_list.vertices.resize(item.firstVertex);
        return;
    }

    const bool plain =
        !item.call && state.blend == Blend{} && m_maskDepth == 0 && m_maskStep == MaskStep::None;
    item.solid = plain && placed.color.a == 1 ? item.solid.intersected(placed.clip) : Box{};
    const VertexColor first = vertices.front().color;
    if (std::ranges::all_of(vertices, [&](const Vertex& vertex) { return vertex.color == first; }))
        item.state.tint = first;
    item.state.texture = item.texture.get();
    item.fingerprint = fingerprintOf(item, vertices);
    m_list.items.push_back(std::move(item));
}

} // namespace gamehall::platform
