#pragma once

namespace gamehall {

/// How the program's memory is taken from the system and given back. The first screen's pictures, and the
/// driver's copies of them, are written into fresh memory, whose every page the system hands out at a cost of
/// its own: on the software rasteriser, a third of the first frame's drawing at 1920x1080. So until the first
/// frame is drawn, large blocks come from one room of about that screen's pictures, taken at the start and
/// touched by a thread of its own while the rest starts. Called before any other thread runs.
void prepareMemoryForStart(int screenWidth, int screenHeight);

/// The allocator keeps what is freed for later, and each thread's arena keeps it for good: the room of the
/// start, the shader compiler's tables once the programs are made, the pictures of a screen that has gone,
/// the decoding of a hand's animations. This gives it back, in about half a millisecond; the first call also
/// ends the start's way of taking memory, so that a large block freed later goes straight back to the system.
void returnFreedMemory();

} // namespace gamehall
