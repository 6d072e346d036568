#pragma once

#include "VeskEngine/ui/Node.h"
#include "hall/gameData/RoomLevel.h"

namespace gamehall {

/// One tile of the lobby: the quick start, or a level with its name, blinds and minimum coins.
class TableItem : public Node {
public:
    static constexpr int kQuickStart = 0;

    /// `rank` is kQuickStart, or the place of the tile's level from the cheapest, which is 1.
    explicit TableItem(int rank);

    /// Takes the tile's level from the list. One that the list does not reach is closed.
    void setLevels(const std::vector<RoomLevel>& levels);
    /// A tile without the focus is a little dimmed.
    void setFocused(bool focused);
    /// Enters the room, or says why not.
    void onEnter() const;

private:
    bool isQuickStart() const { return m_rank == kQuickStart; }
    void showFace(std::string_view picture, std::string name, std::string blinds, std::string limit);

    int m_rank;
    /// For the quick start it is the cheapest level, which the coins must reach.
    std::optional<RoomLevel> m_room;
};

} // namespace gamehall
