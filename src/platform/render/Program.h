// GPU programs as data: they are compiled when a drawing first uses them.
#pragma once

#include <string>
#include <vector>

namespace gamehall {

enum ProgramDataType : int {
    PROGRAM_DATA_TYPE_ATTRIB = 1,
    PROGRAM_DATA_TYPE_UNIFORM = 2,
    PROGRAM_DATA_TYPE_TEXTURE = 3,
    PROGRAM_DATA_TYPE_INDEX = 4,
};

/// What a code means depends on the kind of parameter.
enum ProgramDataSize : int {
    PROGRAM_ATTRIB_SIZE1 = 1,
    PROGRAM_ATTRIB_SIZE2,
    PROGRAM_ATTRIB_SIZE3,
    PROGRAM_ATTRIB_SIZE4,
    PROGRAM_UNIFORM_FLOAT_SIZE1 = 1,
    PROGRAM_UNIFORM_FLOAT_SIZE2,
    PROGRAM_UNIFORM_FLOAT_SIZE3,
    PROGRAM_UNIFORM_FLOAT_SIZE4,
    PROGRAM_UNIFORM_INT_SIZE1 = 11,
    PROGRAM_UNIFORM_INT_SIZE2,
    PROGRAM_UNIFORM_INT_SIZE3,
    PROGRAM_UNIFORM_INT_SIZE4,
    PROGRAM_UNIFORM_MATRIX_2X2 = 22,
    PROGRAM_UNIFORM_MATRIX_3X3 = 33,
    PROGRAM_UNIFORM_MATRIX_4X4 = 44,
    PROGRAM_TEXTURE_SIZE = 0,
    PROGRAM_INDEX_SIZE = 2,
};

struct ProgramParameter {
    std::string name;
    ProgramDataType kind = PROGRAM_DATA_TYPE_UNIFORM;
    ProgramDataSize size = PROGRAM_UNIFORM_FLOAT_SIZE1;
};

/// The renderer fills u_mvp_matrix, a_position, texture0, a_tex_coord, u_color and index from the drawing;
/// whoever selects the program binds the rest. Textures, u_color and the output are premultiplied.
struct ProgramDefinition {
    std::string name;
    std::string vertexSource;
    std::string fragmentSource;
    std::vector<ProgramParameter> parameters;
};

} // namespace gamehall
