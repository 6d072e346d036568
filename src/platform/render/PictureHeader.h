// The size of a picture file, learnt without decoding it.
#pragma once

#include <filesystem>
#include <optional>

namespace gamehall::platform {

struct PictureHeader {
    enum class Format { Png, Jpeg };

    Format format = Format::Png;
    int width = 0;
    int height = 0;
};

/// Nothing unless the file begins like a PNG or a JPEG of a size that is reasonable to decode.
std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& file);

} // namespace gamehall::platform
