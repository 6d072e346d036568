#pragma once

#include "Rivulon/api/SceneEntry.h"
#include "VeskEngine/core/Object.h"
#include "hall/socket/HallLoginResult.h"

#include <optional>
#include <set>

namespace gamehall {

struct HallEntry;

/// Opens a game by its id. What goes wrong on the way ends in a toast.
class HallGameCtr : public Object {
public:
    /// Loads the game and runs its main scene over the running one. An id that names no game opens nothing.
    void onGameClick(int gameId);
    /// Only makes sure that the game is loaded; if it is not yet, the scenes over the hall are popped first.
    bool gotoGameScene(int gameId) const;
    /// The room that rejoins the table which the login names; nothing while the game is not loaded.
    std::optional<SceneConfig> getSceneByGameID(int gameId, const HallLoginResult& login) const;
    /// Notes the game as the selected one. Unlike the hall's controller, it leaves the background on screen.
    static void onGameSelected(const HallEntry& entry);

private:
    /// False while the host is still unpacking the game's package.
    bool checkGameFirstLoad(int gameId);

    std::set<int> m_unpacked;
};

} // namespace gamehall
