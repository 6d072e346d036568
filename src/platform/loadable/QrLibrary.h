// What the QR library, which encodes through libqrencode, offers the host's QR picture.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gamehall::platform {

/// A square of modules, row by row.
struct QrCode {
    int width = 0;
    std::vector<bool> dark;
};

struct QrLibrary {
    static constexpr const char* kFile = "libgamehall-qr.so";

    /// At error correction level M; nothing when the text does not fit into a code.
    std::optional<QrCode> (*encode)(const std::string& text);
};

} // namespace gamehall::platform
