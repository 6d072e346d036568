// The size of a picture file, learnt without decoding it.
#pragma once

#include "platform/render/Box.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace gamehall::platform {

/// The most pixels of a picture that is decoded.
inline constexpr int64_t kMostPixels = int64_t{4096} * 4096;
/// More than any file of such a picture needs: its pixels uncompressed, at 16 bits a channel with alpha, take
/// half as many bytes, and the rest leaves room for every chunk and block around them.
inline constexpr int64_t kMostPictureFileBytes = kMostPixels * 8 * 2;

struct PictureHeader {
    enum class Format { Png, Jpeg };

    Format format = Format::Png;
    /// Of the file's pixels.
    int width = 0;
    int height = 0;
    /// The whole picture, of which a PNG may hold only the part that is not clear, at `left`, `top`.
    int wholeWidth = 0;
    int wholeHeight = 0;
    int left = 0;
    int top = 0;

    /// A sheet's PNG may hold only the part of each frame that is not clear. Then each frame's rectangle on
    /// the whole gives the part of the whole that the file holds for it, and where in the file that lies.
    struct PackedFrame {
        Box frame;
        Box kept;
        int fileLeft = 0;
        int fileTop = 0;
    };
    std::vector<PackedFrame> packedFrames;
    /// A PNG whose pixels are compressed in strips that inflate apart, or a JPEG with restart markers, which
    /// may be decoded on several threads.
    bool inStrips = false;

    bool isCropped() const { return width != wholeWidth || height != wholeHeight; }
};

/// Nothing unless the file begins like a PNG or a JPEG of a size that is reasonable to decode.
std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& file);

} // namespace gamehall::platform
