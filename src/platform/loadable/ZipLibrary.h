// What the zip library, which reads archives through libzip, offers the update's file work.
#pragma once

#include "platform/storage/FileIo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gamehall::platform {

/// An archive open for reading. Any thread may use it, one at a time.
class ZipArchive {
public:
    struct Entry {
        uint64_t index = 0;
        std::string name;
        uint64_t size = 0;
        /// A file or a folder, not a link or a device.
        bool isFileOrFolder = false;
    };

    virtual ~ZipArchive() = default;
    /// Nothing when one of them cannot be read.
    virtual std::optional<std::vector<Entry>> entries() = 0;
    /// The entry's bytes, which its checksum has confirmed; nothing when they cannot be read.
    virtual std::optional<std::string> read(const Entry& entry) = 0;
};

struct ZipLibrary {
    static constexpr const char* kFile = "libgamehall-zip.so";

    /// Null when the file is no archive.
    std::unique_ptr<ZipArchive> (*open)(const Path& archive);
};

} // namespace gamehall::platform
