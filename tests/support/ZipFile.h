#pragma once

#include <string>
#include <vector>

namespace gamehall {

struct ZipItem {
    std::string name;
    /// For a link, where it points.
    std::string bytes;
    bool isLink = false;
};

/// The bytes of a zip archive with these entries, stored uncompressed under their names as they stand.
std::string zipOf(const std::vector<ZipItem>& items);

} // namespace gamehall
