#pragma once

#include "bake/Files.h"
#include "bake/Picture.h"
#include "bake/Sources.h"

#include <vector>

namespace gamehall::art {

/// Frames packed in rows on one picture, with clear pixels around each so that filtering never mixes two.
class Atlas {
public:
    struct Frame {
        std::string name;
        Picture picture;
        int x = 0;
        int y = 0;
    };

    explicit Atlas(const Pictures& pictures);
    /// Packs the sheet's frames, on its grid where it has one, and names its aliases too; its hidden frames
    /// are drawn but left out of the table.
    explicit Atlas(const Sheet& sheet);

    const std::vector<Frame>& frames() const { return m_frames; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    /// The sheet table as JSON text, for an atlas that the game loads under the name `file`.
    std::string table(const std::string& file) const;

    /// With `packed`, the PNG holds only the part of each frame that is not clear (see Canvas::savePacked).
    void save(const Path& file, int scale, bool packed = false) const;

private:
    void placeOnGrid(const Sheet& sheet);

    std::vector<Frame> m_frames;
    std::map<std::string, std::string> m_aliases;
    std::set<std::string> m_hidden;
    int m_width = 0;
    int m_height = 0;
};

} // namespace gamehall::art
