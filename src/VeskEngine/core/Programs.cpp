#include "VeskEngine/core/Programs.h"

#include "VeskEngine/core/Rendering.h"
#include "platform/render/Renderer.h"

#include <fmt/format.h>

#include <span>

namespace gamehall {
namespace {

struct Tap {
    double offset = 0;
    double weight = 0;
};

struct BlurPass {
    const char* name = nullptr;
    const char* texture = nullptr;
    /// The uniform that holds the texture's length along the axis, and the axis as a vector.
    const char* length = nullptr;
    const char* axis = nullptr;
    std::span<const Tap> taps;
    const char* tint = nullptr;
};

constexpr Tap kVerticalTaps[] = {
    {-4, 0.05}, {-3, 0.09}, {-2, 0.12}, {-1, 0.15}, {0, 0.18}, {1, 0.15}, {2, 0.12}, {3, 0.09}, {4, 0.05}};
// A Gaussian of nine taps: with linear filtering each fetch off the centre stands for two.
constexpr Tap kHorizontalTaps[] = {
    {-3.230769, 0.07027}, {-1.384615, 0.316216}, {0, 0.227027}, {1.384615, 0.316216}, {3.230769, 0.07027}};

constexpr BlurPass kVerticalBlur{
    "blurShaderVertical", "texture2", "height", "vec2(0.0, 1.0)", kVerticalTaps, "u_color * u_color"};
constexpr BlurPass kHorizontalBlur{
    "blurShaderHorizontal", "texture1", "width", "vec2(1.0, 0.0)", kHorizontalTaps, "u_color"};

// Medium precision cannot tell the texels of a large sprite sheet apart.
constexpr const char* kFragmentStart = R"(
precision mediump float;
#ifdef GL_FRAGMENT_PRECISION_HIGH
varying highp vec2 v_tex_coord;
#else
varying vec2 v_tex_coord;
#endif
uniform sampler2D texture0;
uniform vec4 u_color;
)";

constexpr std::string_view kOwnAlpha = " + vec4(0.0, 0.0, 0.0, texture2D(texture0, v_tex_coord).a)";

std::string typeName(const ProgramParameter& parameter)
{
    constexpr int kCodesPerFamily = 10;
    const int count = parameter.size % kCodesPerFamily;
    if (parameter.kind == PROGRAM_DATA_TYPE_TEXTURE)
        return "sampler2D";
    if (parameter.size >= PROGRAM_UNIFORM_MATRIX_2X2)
        return fmt::format("mat{}", count);
    if (parameter.size >= PROGRAM_UNIFORM_INT_SIZE1)
        return count == 1 ? "int" : fmt::format("ivec{}", count);
    return count == 1 ? "float" : fmt::format("vec{}", count);
}

std::string vertexStage(std::string_view declarations = {}, std::string_view steps = {})
{
    return fmt::format(R"(
uniform mat4 u_mvp_matrix;
attribute vec3 a_position;
attribute vec2 a_tex_coord;
varying vec2 v_tex_coord;
{}
void main()
{{
    gl_Position = u_mvp_matrix * vec4(a_position, 1.0);
    v_tex_coord = a_tex_coord;
    {}
}})",
        declarations, steps);
}

void addMirror(std::string name, std::string_view coordinate, const std::vector<ProgramParameter>& extra = {})
{
    renderer().addProgram(imageProgram(std::move(name),
        fmt::format(
            "void main() {{ vec2 t = v_tex_coord; gl_FragColor = texture2D(texture0, {}) * u_color; }}",
            coordinate),
        extra));
}

void addBlur(const BlurPass& pass, bool addsOwnAlpha)
{
    std::string varyings;
    std::string coordinates;
    std::string sum = "vec4(0.0)";
    for (size_t i = 0; i < pass.taps.size(); ++i) {
        varyings += fmt::format("varying vec2 v_tap{};\n", i);
        coordinates += fmt::format("v_tap{} = a_tex_coord + {} * ({:f} * ratio / {});\n", i, pass.axis,
            pass.taps[i].offset, pass.length);
        sum += fmt::format(" + texture2D({}, v_tap{}) * {:f}", pass.texture, i, pass.taps[i].weight);
    }
    ProgramDefinition program = imageProgram(pass.name,
        fmt::format("{}void main() {{ gl_FragColor = ({}) * {}{}; }}", varyings, sum, pass.tint,
            addsOwnAlpha ? kOwnAlpha : ""),
        {textureParameter(pass.texture)});
    program.vertexSource =
        vertexStage(fmt::format("{}uniform float ratio, {};", varyings, pass.length), coordinates);
    program.parameters.push_back(uniformParameter("ratio", PROGRAM_UNIFORM_FLOAT_SIZE1));
    program.parameters.push_back(uniformParameter(pass.length, PROGRAM_UNIFORM_FLOAT_SIZE1));
    renderer().addProgram(std::move(program));
}

} // namespace

ProgramParameter uniformParameter(std::string name, ProgramDataSize size)
{
    return {std::move(name), PROGRAM_DATA_TYPE_UNIFORM, size};
}

ProgramParameter textureParameter(std::string name)
{
    return {std::move(name), PROGRAM_DATA_TYPE_TEXTURE, PROGRAM_TEXTURE_SIZE};
}

ProgramDefinition imageProgram(
    std::string name, std::string_view fragment, const std::vector<ProgramParameter>& extraParameters)
{
    ProgramDefinition program{
        .name = std::move(name),
        .vertexSource = vertexStage(),
        .fragmentSource = kFragmentStart,
        .parameters =
            {
                uniformParameter("u_mvp_matrix", PROGRAM_UNIFORM_MATRIX_4X4),
                {"a_position", PROGRAM_DATA_TYPE_ATTRIB, PROGRAM_ATTRIB_SIZE3},
                textureParameter("texture0"),
                {"a_tex_coord", PROGRAM_DATA_TYPE_ATTRIB, PROGRAM_ATTRIB_SIZE2},
                uniformParameter("u_color", PROGRAM_UNIFORM_FLOAT_SIZE4),
                {"index", PROGRAM_DATA_TYPE_INDEX, PROGRAM_INDEX_SIZE},
            },
    };
    for (const ProgramParameter& parameter : extraParameters) {
        program.fragmentSource += fmt::format("uniform {} {};\n", typeName(parameter), parameter.name);
        program.parameters.push_back(parameter);
    }
    program.fragmentSource += fragment;
    return program;
}

void createGrayScaleShader()
{
    renderer().addProgram(imageProgram("grayScaleShader", R"(
void main()
{
    vec4 c = texture2D(texture0, v_tex_coord);
    gl_FragColor = vec4(vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), c.a) * u_color;
})"));
}

void createMirrorXAxisShader()
{
    addMirror("mirrorXAxisShader", "vec2(1.0 - t.x, t.y)");
}

void createMirrorYAxisShader()
{
    addMirror("mirrorYAxisShader", "vec2(t.x, 1.0 - t.y)");
}

void createMirrorXYAxisShader()
{
    addMirror("mirrorXYAxisShader", "1.0 - t");
}

void createBlurShaderVertical()
{
    addBlur(kVerticalBlur, false);
}

void createBlurShaderHorizontal()
{
    addBlur(kHorizontalBlur, false);
}

void createMirrorXAtlasShader()
{
    addMirror(
        "mirrorXAtlasShader", "vec2(sum - t.x, t.y)", {uniformParameter("sum", PROGRAM_UNIFORM_FLOAT_SIZE1)});
}

void createMirrorYAtlasShader()
{
    addMirror(
        "mirrorYAtlasShader", "vec2(t.x, sum - t.y)", {uniformParameter("sum", PROGRAM_UNIFORM_FLOAT_SIZE1)});
}

void createMirrorXYAtlasShader()
{
    addMirror("mirrorXYAtlasShader", "sum - t", {uniformParameter("sum", PROGRAM_UNIFORM_FLOAT_SIZE2)});
}

void create_program()
{
    createGrayScaleShader();
    createMirrorXAxisShader();
    createMirrorYAxisShader();
    createMirrorXYAxisShader();
    createBlurShaderVertical();
    createBlurShaderHorizontal();
    createMirrorXAtlasShader();
    createMirrorYAtlasShader();
    createMirrorXYAtlasShader();
}

void createImage2dColor()
{
    renderer().addProgram(imageProgram("image2dColor", R"(
void main()
{
    vec4 c = texture2D(texture0, v_tex_coord);
    vec4 result = c * u_color + vec4(o_color.rgb / 255.0, o_color.a) * c.a;
    if (result.a < 0.01)
        discard;
    gl_FragColor = clamp(result, 0.0, 1.0);
})",
        {uniformParameter("o_color", PROGRAM_UNIFORM_FLOAT_SIZE4)}));
}

void registerEffectPrograms()
{
    platform::Renderer& registry = renderer();
    registry.addProgram(imageProgram("image2dX",
        fmt::format(
            "void main() {{ gl_FragColor = texture2D(texture3, v_tex_coord) * u_color{}; }}", kOwnAlpha),
        {textureParameter("texture3")}));
    addBlur(kVerticalBlur, true);
    addBlur(kHorizontalBlur, true);
    createImage2dColor();
    registry.addProgram(imageProgram("image2dMask", R"(
void main()
{
    vec4 c = texture2D(texture0, v_tex_coord) * u_color;
    if (c.a == 0.0)
        discard;
    gl_FragColor = c;
})"));
}

void registerPrograms()
{
    if (renderer().hasProgram("image2dMask") && renderer().hasProgram("grayScaleShader"))
        return;
    create_program();
    registerEffectPrograms();
}

} // namespace gamehall
