#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gamehall {

/// A product that the user pays for by scanning a QR code.
struct PaySceneData {
    std::string name;
    /// The price.
    int64_t amount = 0;
    /// The product's id.
    int gid = 0;
    /// The pay modes that the product takes, the preferred one first.
    std::vector<int> pmodes;
    /// The address of the QR code's picture; when empty, the pay screen asks the server for it.
    std::string qrcode;
};

} // namespace gamehall
