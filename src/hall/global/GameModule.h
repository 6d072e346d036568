// How the hall and its games meet. The hall knows no game's classes: the application registers each game
// that is built in, and the hall loads it by its id when the user first opens it.
#pragma once

#include "Rivulon/api/SceneEntry.h"
#include "VeskEngine/core/Runtime.h"
#include "hall/common/socket/SocketRequest.h"
#include "hall/socket/HallLoginResult.h"

#include <map>
#include <optional>
#include <string>

namespace gamehall {

/// What the hall does for a loaded game.
class GameHost {
public:
    virtual ~GameHost() = default;

    /// Sends the one-command room entry. With level 0 the server chooses the table.
    virtual void requestEnterRoom(int gameId, int levelId, RequestOptions option) = 0;
    /// Opens the game's main scene as the user's own choice would. The hall scene is running.
    virtual void onGameClick(int gameId) = 0;
    /// False, with a request to the server, while the bankruptcy line is not known.
    virtual bool isBankrupt() = 0;
    /// Whether the user may still claim the subsidy.
    virtual bool hasHelpCount() = 0;
};

/// A loaded game, as the hall sees it.
class GameModule : public Object {
public:
    virtual SceneConfig getMainScene() const = 0;
    /// The room that rejoins the table which the login names or, without one, that makes a quick start.
    virtual SceneConfig getRoomScene(std::optional<HallLoginResult> login) const = 0;
    /// The user's coins are too few for a level: offers the subsidy or, failing that, coins to buy.
    virtual void offerCoins(int level, int64_t needMoney) = 0;
};

struct GameVersion {
    /// What the update checks compare.
    int updateVersionCode = 0;
    /// The version that the server knows.
    std::string version;
    /// Empty when the text table has none.
    std::string name;
};

struct GameEntry {
    /// Works whether or not the game is loaded.
    GameVersion (*readVersion)() = nullptr;
    /// The caller owns the module, and the host outlives it.
    GameModule* (*load)(GameHost& host) = nullptr;
    /// Works whether or not the game is loaded: readies what the first frame of its room would otherwise
    /// take long to make, for a screen from which the room may be entered, while it stands still.
    void (*prepareRoom)() = nullptr;
};

/// The games that are built in, by their id in ModleConfig.
using GameRegistry = std::map<int, GameEntry>;

inline constinit Global<GameRegistry> g_GameRegistry;

} // namespace gamehall
