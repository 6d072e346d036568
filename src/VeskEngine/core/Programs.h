// The GPU programs of the engine, and the pieces from which effects define further ones.
#pragma once

#include "platform/render/Program.h"

#include <string_view>

namespace gamehall {

// Each registers one program, in place of any other of its name.
void createGrayScaleShader();
void createMirrorXAxisShader();
void createMirrorYAxisShader();
void createMirrorXYAxisShader();
void createBlurShaderVertical();
void createBlurShaderHorizontal();
/// These mirror within a sprite-sheet frame. "sum" is its lowest plus its highest texture coordinate.
void createMirrorXAtlasShader();
void createMirrorYAtlasShader();
void createMirrorXYAtlasShader();
/// The nine above, in that order.
void create_program();

/// The colour transform.
void createImage2dColor();
/// "image2dX", the blur passes in the form that the blur effect uses, "image2dColor" and "image2dMask".
void registerEffectPrograms();
/// Both sets, in that order. The adapters see to it before they select a program.
void registerPrograms();

ProgramParameter uniformParameter(std::string name, ProgramDataSize size = PROGRAM_UNIFORM_FLOAT_SIZE1);
ProgramParameter textureParameter(std::string name);

/// A program with the six standard parameters and a vertex stage that hands on `v_tex_coord`. `fragment`
/// follows the declarations of medium precision, `v_tex_coord`, `texture0`, `u_color` and `extraParameters`.
ProgramDefinition imageProgram(
    std::string name, std::string_view fragment, const std::vector<ProgramParameter>& extraParameters = {});

} // namespace gamehall
