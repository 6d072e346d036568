// Decodes a PNG that was written in strips that inflate apart, a group of strips on each of several threads.
#pragma once

#include "platform/render/Bitmap.h"

#include <filesystem>
#include <optional>

namespace gamehall::platform {

struct PictureHeader;

/// The file at the size asked for, or nothing where it was not written in strips or anything in it is amiss:
/// it is then decoded as any PNG is.
std::optional<Bitmap> decodeStrips(
    const std::filesystem::path& file, const PictureHeader& header, int width, int height);

} // namespace gamehall::platform
