#include "VeskEngine/core/DrawingAdapters.h"

#include "VeskEngine/core/DrawingBase.h"
#include "VeskEngine/core/Programs.h"
#include "VeskEngine/core/Rendering.h"
#include "VeskEngine/core/Res.h"
#include "platform/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneNode.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gamehall {
namespace {

constexpr std::pair<MeshKind, Primitive> kPrimitives[] = {
    {TYPE_GL_POINTS, Primitive::Points},
    {TYPE_GL_LINE_STRIP, Primitive::LineStrip},
    {TYPE_GL_LINE_LOOP, Primitive::LineLoop},
    {TYPE_GL_LINES, Primitive::Lines},
    {TYPE_GL_TRIANGLE_STRIP, Primitive::TriangleStrip},
    {TYPE_GL_TRIANGLE_FAN, Primitive::TriangleFan},
    {TYPE_GL_TRIANGLES, Primitive::Triangles},
};

constexpr std::pair<MeshData, const char*> kMeshPrograms[] = {
    {USE_VERTEX_ARRAY, "renderable1"},
    {USE_COLOR_ARRAY, "renderable2"},
    {USE_TEXTURE_COORD_ARRAY, "renderable3"},
    {USE_TEXTURE_COORD_ARRAY | USE_COLOR_ARRAY, "renderable4"},
};

constexpr std::pair<BlendSrc, BlendFactor> kSourceFactors[] = {
    {kBlendSrcZero, BlendFactor::Zero},
    {kBlendSrcOne, BlendFactor::One},
    {kBlendSrcDstColor, BlendFactor::DstColor},
    {kBlendSrcOneMinusDstColor, BlendFactor::OneMinusDstColor},
    {kBlendSrcSrcAlpha, BlendFactor::SrcAlpha},
    {kBlendSrcOneMinusSrcAlpha, BlendFactor::OneMinusSrcAlpha},
    {kBlendSrcDstAlpha, BlendFactor::DstAlpha},
    {kBlendSrcOneMinusDstAlpha, BlendFactor::OneMinusDstAlpha},
};

constexpr std::pair<BlendDst, BlendFactor> kDestinationFactors[] = {
    {kBlendDstZero, BlendFactor::Zero},
    {kBlendDstOne, BlendFactor::One},
    {kBlendDstSrcColor, BlendFactor::SrcColor},
    {kBlendDstOneMinusSrcColor, BlendFactor::OneMinusSrcColor},
    {kBlendDstSrcAlpha, BlendFactor::SrcAlpha},
    {kBlendDstOneMinusSrcAlpha, BlendFactor::OneMinusSrcAlpha},
    {kBlendDstDstAlpha, BlendFactor::DstAlpha},
    {kBlendDstOneMinusDstAlpha, BlendFactor::OneMinusDstAlpha},
};

/// Logs the complaint when the table has no such key.
template <class Key, class Value, size_t Count>
std::optional<Value> lookUp(const std::pair<Key, Value> (&table)[Count], Key key, std::string_view complaint)
{
    const auto* row = std::ranges::find(table, key, &std::pair<Key, Value>::first);
    if (row != std::end(table))
        return row->second;
    logError("{}", complaint);
    return std::nullopt;
}

int toChannel(double factor)
{
    return static_cast<int>(std::lround(std::clamp(factor, 0.0, 1.0) * 255));
}

} // namespace

bool drawing_set_program(DrawingBase& drawing, const std::string& name, Primitive primitive)
{
    platform::NodeState& state = drawing.sceneNode().edit();
    if (name.empty()) {
        state.program = nullptr;
        state.programData.clear();
        return true;
    }
    registerPrograms();
    auto program = renderer().findProgram(name);
    if (!program) {
        logError("no program is named {}", name);
        return false;
    }
    state.program = std::move(program);
    state.primitive = primitive;
    return true;
}

void drawing_set_program_data(DrawingBase& drawing, const std::string& parameter, const ResArray& numbers)
{
    drawing.sceneNode().edit().programData[parameter] = numbers.numbers();
}

void drawing_set_program_data(DrawingBase& drawing, const std::string& parameter, const ResPicture& texture)
{
    drawing.sceneNode().edit().programData[parameter] = texture.picture();
}

bool drawing_set_mirror(DrawingBase& drawing, int mirrorX, int mirrorY)
{
    constexpr const char* kByXAndY[2][2] = {
        {"image2d", "mirrorYAxisShader"}, {"mirrorXAxisShader", "mirrorXYAxisShader"}};
    return drawing_set_program(drawing, kByXAndY[mirrorX > 0][mirrorY > 0], Primitive::TriangleFan);
}

bool drawing_set_gray(DrawingBase& drawing, int gray)
{
    return drawing_set_program(drawing, gray > 0 ? "grayScaleShader" : "image2d", Primitive::TriangleFan);
}

void drawing_set_color_transform(DrawingBase& drawing, bool enable, const ColorTransform& transform)
{
    const ColorTransform used = enable ? transform : ColorTransform{};
    drawing_set_program(drawing, enable ? "image2dColor" : "", Primitive::TriangleFan);
    if (enable)
        drawing_set_program_data(
            drawing, "o_color", ResDoubleArray({used.offsetR, used.offsetG, used.offsetB, used.offsetA}));
    platform::NodeState& state = drawing.sceneNode().edit();
    state.color = {toChannel(used.r), toChannel(used.g), toChannel(used.b)};
    state.alpha = used.a;
}

void drawing_set_node_renderable(DrawingBase& drawing, MeshKind kind, MeshData data)
{
    const auto primitive = lookUp(kPrimitives, kind, "ERROR not support render type");
    if (!primitive)
        return;
    if (const auto program = lookUp(kMeshPrograms, data, "ERROR not support render data type"))
        drawing_set_program(drawing, *program, *primitive);
}

void drawing_set_node_vertex(
    DrawingBase& drawing, const ResDoubleArray& vertices, const ResUShortArray& indices)
{
    drawing_set_program_data(drawing, "a_position", vertices);
    drawing_set_program_data(drawing, "index", indices);
}

void drawing_set_node_texture(
    DrawingBase& drawing, const ResPicture& texture, const ResDoubleArray& coordinates)
{
    drawing_set_program_data(drawing, "texture0", texture);
    drawing_set_program_data(drawing, "a_tex_coord", coordinates);
}

void drawing_set_node_colors(DrawingBase& drawing, const ResDoubleArray& colors)
{
    drawing_set_program_data(drawing, "a_color", colors);
}

void drawing_set_blend_mode(DrawingBase& drawing, BlendSrc source, BlendDst destination)
{
    const auto sourceFactor = lookUp(kSourceFactors, source, "ERROR not support blend src factor");
    if (!sourceFactor)
        return;
    if (const auto factor = lookUp(kDestinationFactors, destination, "ERROR not support blend dst factor"))
        drawing.sceneNode().edit().blend = {*sourceFactor, *factor};
}

void drawing_set_mask(DrawingBase& drawing, DrawingBase* mask)
{
    drawing.sceneNode().setMask(mask ? &mask->sceneNode() : nullptr);
}

void drawing_set_matrix(DrawingBase& drawing, const std::array<double, 16>& matrix)
{
    // Drawings are flat, so only the numbers that take x and y to x and y count.
    drawing.sceneNode().edit().forcedMatrix = {
        matrix[0], matrix[1], matrix[4], matrix[5], matrix[12], matrix[13]};
}

void drawing_set_clip_res()
{
    logError("ERROR: drawing_set_clip_res not support yet! please contact veskstudio");
}

void drawing_set_touch_continue()
{
    logError("ERROR: drawing_set_touch_continue not support yet! please contact veskstudio");
}

} // namespace gamehall
