// The GPU programs of the engine, and the pieces from which effects define further ones.
#pragma once

#include "platform/render/Program.h"

#include <string_view>

namespace gamehall {

/// Grey, the three mirrors, the two blur passes and the three mirrors within a sprite-sheet frame.
void registerCorePrograms();
/// "image2dX", the blur passes in the form that the blur effect uses, "image2dColor" and "image2dMask".
void registerEffectPrograms();
/// Both sets, in that order. The adapters see to it before they select a program.
void registerPrograms();

/// A program with the six standard parameters and a vertex stage that hands on `v_tex_coord`. `fragment`
/// follows the declarations of medium precision, `v_tex_coord`, `texture0`, `u_color` and `extraParameters`.
ProgramDefinition imageProgram(
    std::string name, std::string_view fragment, const std::vector<ProgramParameter>& extraParameters = {});

} // namespace gamehall
