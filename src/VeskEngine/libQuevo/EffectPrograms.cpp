#include "VeskEngine/libQuevo/EffectPrograms.h"

#include "VeskEngine/core/Programs.h"
#include "VeskEngine/core/Rendering.h"
#include "platform/render/Renderer.h"

namespace gamehall {
namespace {

constexpr ProgramDataSize kVec2 = PROGRAM_UNIFORM_FLOAT_SIZE2;
constexpr ProgramDataSize kVec3 = PROGRAM_UNIFORM_FLOAT_SIZE3;
constexpr ProgramDataSize kVec4 = PROGRAM_UNIFORM_FLOAT_SIZE4;

// The noise picks a place along the nine neighbours of the pixel, which are counted row by row.
constexpr std::string_view kFrost = R"(
vec4 neighbour(float index)
{
    float row = floor((index + 0.5) / 3.0);
    return texture2D(texture0, v_tex_coord + (vec2(index - 3.0 * row, row) - 1.0) * 4.0 / screenSize);
}
void main()
{
    float grain = texture2D(texture1, v_tex_coord).r * abs(offset);
    float place = 8.0 * mod(grain, 0.111111) / 0.111111;
    float index = min(floor(place), 7.0);
    vec3 frosted = mix(neighbour(index).rgb, neighbour(index + 1.0).rgb, place - index);
    gl_FragColor = vec4(frosted, 1.0) * texture2D(texture0, v_tex_coord).a * u_color;
})";

constexpr std::string_view kFlash = R"(
void main()
{
    vec4 base = texture2D(texture0, v_tex_coord);
    vec2 local = 2.0 * (v_tex_coord - pos) / direction.xy - 1.0;
    vec2 travel = normalize(vec2(-direction.x, direction.y));
    vec4 light = texture2D(texture1, 0.5 + scale * (0.45 * local + 0.85 * offset * travel)) * color;
    vec3 sheen = 0.1 * sin(1.57 * (offset + 1.0) * color.rgb * base.a);
    gl_FragColor = vec4((base.rgb + sheen) * u_color.rgb + light.rgb * base.a, base.a);
})";

constexpr std::string_view kFlash2 = R"(
void main()
{
    vec4 base = texture2D(texture0, v_tex_coord);
    float away = dot(2.0 * v_tex_coord - 1.0 + vec2(posX, posY), dir);
    float brightness = 1.0 / max(abs(width * away), 1.0);
    gl_FragColor = vec4(base.rgb + brightness * color * base.a, brightness * base.a) * u_color;
})";

constexpr std::string_view kHolo = R"(
vec3 wheel(float hue)
{
    if (hue < 1.0)
        return vec3(1.0 - hue, hue, 0.0);
    return hue < 2.0 ? vec3(0.0, 2.0 - hue, hue - 1.0) : vec3(hue - 2.0, 0.0, 3.0 - hue);
}
void main()
{
    vec4 base = texture2D(texture0, v_tex_coord);
    vec4 ghost = texture2D(texture3, 0.5 + (v_tex_coord - 0.5) * vec2(0.97, 0.9));
    vec2 p = 2.0 * v_tex_coord - 1.0;
    vec3 hue = holoColor + wheel(mod(3.0 * atan(p.x, p.y) / (3.1415926535 * 2.0) - 2.0 * time, 3.0));
    float grey = 1.5 * dot(ghost.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey * hue, 1.0) * ghost.a * ghost.a * u_color * 3.0 * time * (1.0 - base.a) + base;
})";

constexpr std::string_view kVortex = R"(
void main()
{
    vec2 c = v_tex_coord - 0.5;
    if (length(c) < radius) {
        float depth = (radius - length(c)) / radius;
        float turn = depth * depth * angle * 8.0;
        c = vec2(c.x * cos(turn) - c.y * sin(turn), c.x * sin(turn) + c.y * cos(turn));
    }
    gl_FragColor = texture2D(texture0, c + 0.5) * u_color;
})";

// A Sobel filter finds the edges.
constexpr std::string_view kGlow = R"(
float luma(float i, float j)
{
    float reach = 0.5 * sin(5.0 * time) + 1.5;
    vec4 c = texture2D(texture0, v_tex_coord + vec2(i / 640.0, j / 400.0) * reach);
    return dot(c.rgb, vec3(0.2126, 0.7152, 0.0722));
}
void main()
{
    float falling = luma(1.0, 1.0) - luma(-1.0, -1.0);
    float rising = luma(1.0, -1.0) - luma(-1.0, 1.0);
    float gx = falling + rising + 2.0 * (luma(1.0, 0.0) - luma(-1.0, 0.0));
    float gy = falling - rising + 2.0 * (luma(0.0, 1.0) - luma(0.0, -1.0));
    float glow = (gx * gx + gy * gy) * abs(sin(time));
    gl_FragColor = (texture2D(texture0, v_tex_coord) + vec4(glow, 0.0, 0.0, 1.0)) * u_color;
})";

// Blocks without a size leave the picture as it is.
constexpr std::string_view kMosaic = R"(
void main()
{
    vec2 block = vec2(15.0 / 1280.0, 10.0 / 800.0) * abs(sin(scale));
    vec2 corner = block.x > 0.0001 ? block * floor(v_tex_coord / block) : v_tex_coord;
    gl_FragColor = vec4(texture2D(texture0, corner).rgb, 1.0) * u_color;
})";

constexpr std::string_view kFisheye = R"(
void main()
{
    float aperture = sin(0.5 * 178.0 * 3.1416 / 180.0);
    vec2 p = 2.0 * v_tex_coord - 1.0;
    float d = length(p);
    vec2 point = v_tex_coord;
    if (d > 0.0 && d < 2.0 - aperture)
        point = 0.5 + p / d * asin(min(aperture * d, 1.0)) / 3.1416;
    gl_FragColor = texture2D(texture0, point) * u_color;
})";

constexpr const char* kVectorGraphVertex = R"(
uniform mat4 u_mvp_matrix;
uniform float u_point_size;
attribute vec3 a_position;
attribute vec4 a_colors;
varying vec4 v_color;
void main()
{
    gl_Position = u_mvp_matrix * vec4(a_position, 1.0);
    gl_PointSize = u_point_size;
    v_color = vec4(a_colors.rgb * a_colors.a, a_colors.a);
})";

// The needless min() keeps it off Mesa 22's shortcut for simple programs, which gets vertex colours wrong.
constexpr const char* kVectorGraphFragment = R"(
precision mediump float;
uniform vec4 u_color;
varying vec4 v_color;
void main()
{
    gl_FragColor = min(v_color * u_color, 1.0);
})";

/// Where the GPU has it.
ProgramDefinition withHighPrecision(ProgramDefinition program)
{
    std::string& source = program.fragmentSource;
    source.insert(
        source.find("uniform "), "#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#endif\n");
    return program;
}

ProgramDefinition vectorGraph()
{
    return {"vectorGraphShader", kVectorGraphVertex, kVectorGraphFragment,
        {uniformParameter("u_mvp_matrix", PROGRAM_UNIFORM_MATRIX_4X4),
            {"a_position", PROGRAM_DATA_TYPE_ATTRIB, PROGRAM_ATTRIB_SIZE3},
            uniformParameter("u_color", kVec4), {"a_colors", PROGRAM_DATA_TYPE_ATTRIB, PROGRAM_ATTRIB_SIZE4},
            {"index", PROGRAM_DATA_TYPE_INDEX, PROGRAM_INDEX_SIZE}, uniformParameter("u_point_size")}};
}

} // namespace

void createFlash2()
{
    renderer().addProgram(withHighPrecision(imageProgram("flash2", kFlash2,
        {uniformParameter("posX"), uniformParameter("posY"), uniformParameter("color", kVec3),
            uniformParameter("width"), uniformParameter("dir", kVec2)})));
}

void registerFurtherPrograms()
{
    platform::Renderer& registry = renderer();
    if (registry.hasProgram("vectorGraphShader"))
        return;
    registry.addProgram(imageProgram("frostShader", kFrost,
        {textureParameter("texture1"), uniformParameter("offset"), uniformParameter("screenSize", kVec2)}));
    registry.addProgram(imageProgram("flashShader", kFlash,
        {textureParameter("texture1"), uniformParameter("offset"), uniformParameter("direction", kVec3),
            uniformParameter("color", kVec4), uniformParameter("scale"), uniformParameter("pos", kVec2)}));
    createFlash2();
    registry.addProgram(imageProgram("holoShader", kHolo,
        {textureParameter("texture3"), uniformParameter("time"), uniformParameter("holoColor", kVec3)}));
    registry.addProgram(withHighPrecision(
        imageProgram("vortexShader", kVortex, {uniformParameter("angle"), uniformParameter("radius")})));
    registry.addProgram(imageProgram("glowShader", kGlow, {uniformParameter("time")}));
    registry.addProgram(imageProgram("mosaicShader", kMosaic, {uniformParameter("scale")}));
    registry.addProgram(imageProgram("fisheyeShader", kFisheye));
    registry.addProgram(vectorGraph());
}

} // namespace gamehall
