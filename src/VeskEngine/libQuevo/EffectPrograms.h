// The GPU programs of the effect library that the engine does not build when it starts.
#pragma once

namespace gamehall {

/// A band of light that needs no picture of its own.
void createFlash2();
/// "frostShader", "flashShader", "flash2", "holoShader", "vortexShader", "glowShader", "mosaicShader",
/// "fisheyeShader" and "vectorGraphShader". The effects see to it before they select a program.
void registerFurtherPrograms();

} // namespace gamehall
