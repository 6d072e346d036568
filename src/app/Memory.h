#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gamehall {

/// How the program's memory is taken from the system and given back. The first screen's pictures, and the
/// driver's copies of them, are written into fresh memory, whose every page the system hands out at a cost of
/// its own: on the software rasteriser, a third of the first frame's drawing at 1920x1080. So until the first
/// frame is drawn, large blocks come from one room of about that screen's pictures, taken at the start and
/// touched by a thread of its own while the rest starts. Called before any other thread runs.
void prepareMemoryForStart(int screenWidth, int screenHeight);

/// Starts the thread that touches the room of `prepareMemoryForStart`, once; nothing without that room. It
/// waits for the platform's video system, which starts faster while the program has a single thread.
void touchMemoryForStart();

/// The allocator keeps what is freed for later, and each thread's arena keeps it for good: the room of the
/// start, the shader compiler's tables once the programs are made, the pictures of a screen that has gone,
/// the decoding of a hand's animations. This gives it back, in about half a millisecond; the first call also
/// ends the start's way of taking memory, so that a large block freed later goes straight back to the system.
void returnFreedMemory();

/// A file that is mapped into the program's memory, as the system tells of it.
struct FileMapping {
    uintptr_t start = 0;
    uintptr_t end = 0;
    std::string path;
    bool writable = false;
    bool executable = false;
    /// Shared with the file, rather than a private copy of it.
    bool shared = false;
    /// In KiB: the pages in memory, and those of them that were copied when they were written into.
    int64_t resident = 0;
    int64_t copied = 0;
};

/// None where the system does not tell.
std::vector<FileMapping> fileMappings();

/// Gives back the pages of the files mapped now but not in `before`, of those that are only read and that
/// nothing has written into: the code of libraries that were loaded since, and stay loaded while nothing
/// runs them. The system keeps such pages in its cache and maps them again when they are next read.
void returnPagesMappedSince(const std::vector<FileMapping>& before);

/// Gives back the pages of the files mapped only for reading that are no code and that nothing has written
/// into: fonts, and libraries' tables and constants. Most of them were read only while the program started,
/// and a page that is read again is mapped again from the system's cache. Reads the system's account of
/// every mapping, which takes some 20 ms, so it is for a thread of its own.
void returnReadOnlyFilePages();

} // namespace gamehall
