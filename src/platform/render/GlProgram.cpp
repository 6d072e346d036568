#include "platform/render/GlProgram.h"

#include "platform/Log.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

namespace gamehall::platform {
namespace {

using InfoLog = std::array<char, 1024>;

void attachStage(GLuint program, GLenum stage, const std::string& source, const std::string& name)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        InfoLog log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        logError("program {} does not compile: {}", name, log.data());
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

GlProgram::GlProgram(const ProgramDefinition& definition)
    : m_name(glCreateProgram())
{
    attachStage(m_name, GL_VERTEX_SHADER, definition.vertexSource, definition.name);
    attachStage(m_name, GL_FRAGMENT_SHADER, definition.fragmentSource, definition.name);
    glBindAttribLocation(m_name, kPosition, "a_position");
    glBindAttribLocation(m_name, kTexCoord, "a_tex_coord");
    glBindAttribLocation(m_name, kColor, "a_color");
    glLinkProgram(m_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        InfoLog log{};
        glGetProgramInfoLog(m_name, log.size(), nullptr, log.data());
        logError("program {} does not link: {}", definition.name, log.data());
        glDeleteProgram(std::exchange(m_name, 0));
        return;
    }
    m_matrixLocation = glGetUniformLocation(m_name, "u_mvp_matrix");
    for (const ProgramParameter& parameter : definition.parameters) {
        const auto locate =
            parameter.kind == PROGRAM_DATA_TYPE_ATTRIB ? glGetAttribLocation : glGetUniformLocation;
        m_locations.push_back(locate(m_name, parameter.name.c_str()));
    }
}

GlProgram::~GlProgram()
{
    glDeleteProgram(m_name);
}

void GlProgram::use(const std::array<float, 16>& projection)
{
    glUseProgram(m_name);
    if (std::exchange(m_projection, projection) != projection)
        glUniformMatrix4fv(m_matrixLocation, 1, GL_FALSE, projection.data());
}

void GlProgram::setUniform(int location, ProgramDataSize size, std::span<const float> numbers)
{
    std::array<GLfloat, 16> reals{};
    std::copy_n(numbers.begin(), std::min(numbers.size(), reals.size()), reals.begin());
    if (size >= PROGRAM_UNIFORM_FLOAT_SIZE1 && size <= PROGRAM_UNIFORM_FLOAT_SIZE4) {
        const std::array setters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
        setters[size - PROGRAM_UNIFORM_FLOAT_SIZE1](location, 1, reals.data());
    } else if (size >= PROGRAM_UNIFORM_INT_SIZE1 && size <= PROGRAM_UNIFORM_INT_SIZE4) {
        std::array<GLint, 4> whole{};
        std::copy_n(reals.begin(), whole.size(), whole.begin());
        const std::array setters{glUniform1iv, glUniform2iv, glUniform3iv, glUniform4iv};
        setters[size - PROGRAM_UNIFORM_INT_SIZE1](location, 1, whole.data());
    } else if (size == PROGRAM_UNIFORM_MATRIX_2X2) {
        glUniformMatrix2fv(location, 1, GL_FALSE, reals.data());
    } else if (size == PROGRAM_UNIFORM_MATRIX_3X3) {
        glUniformMatrix3fv(location, 1, GL_FALSE, reals.data());
    } else if (size == PROGRAM_UNIFORM_MATRIX_4X4) {
        glUniformMatrix4fv(location, 1, GL_FALSE, reals.data());
    }
}

} // namespace gamehall::platform
