// Everything in the folder "art", with its templates filled in.
#pragma once

#include "bake/Files.h"
#include "bake/Picture.h"

#include <optional>
#include <set>

namespace gamehall::art {

/// Cells of one size in rows, for a sheet whose frames must keep fixed places.
struct Grid {
    int columns = 0;
    int pitchX = 0;
    int pitchY = 0;
};

struct Sheet {
    /// The name of the picture that holds the frames.
    std::string atlas;
    Pictures frames;
    std::optional<Grid> grid;
    /// The cells that frames of a grid keep, counted along the rows; the others fill the free cells in order.
    std::map<std::string, int> cells;
    /// Further names of frames: the table gives each the rectangle of the frame that it names.
    std::map<std::string, std::string> aliases;
    /// Frames drawn into the atlas but left out of this sheet's table, so that sheets that answer one name
    /// with different frames can share one atlas.
    std::set<std::string> hidden;
};

struct Sources {
    Pictures pictures;
    /// By module path.
    std::map<std::string, Sheet> sheets;
    /// By sound key.
    std::map<std::string, std::string> scores;
};

/// Throws, naming the file, at the first source that is malformed.
Sources readSources(const Path& folder);

} // namespace gamehall::art
