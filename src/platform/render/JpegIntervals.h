// Decodes a JPEG that has restart markers after whole rows of blocks, a group of them on each of several
// threads.
#pragma once

#include "platform/render/Bitmap.h"

#include <filesystem>
#include <optional>

namespace gamehall::platform {

struct PictureHeader;

/// The file at the size asked for, with the pixels that decoding it whole gives, or nothing where it has no
/// such markers or anything in it is amiss: it is then decoded whole.
std::optional<Bitmap> decodeIntervals(
    const std::filesystem::path& file, const PictureHeader& header, int width, int height);

} // namespace gamehall::platform
