// The two ways to name a picture: a file, or a frame of a sprite sheet.
#pragma once

#include "platform/render/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace gamehall {

/// A frame of a sprite sheet: the atlas and the frame's rectangle in pixels of the 1x atlas.
struct SheetEntry {
    std::string file;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const SheetEntry&) const = default;
};

/// Converts from a file name and from a SheetEntry.
struct ImageSource {
    ImageSource() = default;
    ImageSource(const char* name)
        : file(name)
    {
    }
    ImageSource(std::string name)
        : file(std::move(name))
    {
    }
    ImageSource(std::string_view name)
        : file(name)
    {
    }
    ImageSource(const SheetEntry& entry)
        : file(entry.file)
        , frame(Rect{double(entry.x), double(entry.y), double(entry.width), double(entry.height)})
    {
    }

    bool operator==(const ImageSource&) const = default;
    bool empty() const { return file.empty(); }

    std::string file;
    /// Absent for a whole picture.
    std::optional<Rect> frame;
};

} // namespace gamehall
