#pragma once

#include "platform/storage/FileIo.h"

#include <string>

namespace gamehall::platform {

/// Writes the QR code of the text as a PNG file of so many pixels, or of more when the code needs them to be
/// readable. False when the text is empty or too long, or the file cannot be written.
bool writeQrImage(const std::string& text, int width, int height, const Path& file);

} // namespace gamehall::platform
