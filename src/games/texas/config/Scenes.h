// The poker module's screens. They can be opened once the module is loaded.
#pragma once

#include "config/Scenes.h"
#include "hall/socket/HallLoginResult.h"

#include <optional>

namespace gamehall {

/// The default is a quick start.
struct TexasRoomSceneData {
    /// The level of the table to enter; with 0 the server chooses.
    int level = 0;
    /// The hall login that found the user still seated, when the room is opened to rejoin that table.
    std::optional<HallLoginResult> login;
};

struct TutorialSceneData {
    /// Leaving the tutorial leads back into a room.
    bool isFormRoom = false;
};

struct GameListSceneData {
    /// The zone whose blinds are listed.
    int spot = 0;
};

} // namespace gamehall

namespace gamehall::Scenes::Texas {

/// The lobby.
inline constexpr SceneEntry<> Main{"games/texas/main_en/TexasMainEnScene"};
inline constexpr SceneEntry<TexasRoomSceneData> Room{"games/texas/room/TexasRoomScene"};
inline constexpr SceneEntry<TutorialSceneData> Tutorial{"games/texas/tutorial/TutorialScene"};
inline constexpr SceneEntry<GameListSceneData> GameList{"games/texas/gameList/GameListScene"};

} // namespace gamehall::Scenes::Texas
