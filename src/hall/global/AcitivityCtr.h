#pragma once

#include "VeskEngine/core/Object.h"
#include "wire/Json.h"

namespace gamehall {

class HallGameCtr;

/// Follows the jumps from the host's activity centre: to a screen, to a game, or to a place inside a game,
/// which the game hears of as `kActivityGotoEvent`.
class AcitivityCtr : public Object {
public:
    AcitivityCtr();

    // Those of its own game launcher.
    void onGameClick(int gameId);
    bool gotoGameScene(int gameId);

private:
    void onActivityEvent(const Json& request);
    /// Pops to the bottom scene. A game room there gives way to the hall.
    static void backToHall();
    void jumpToGame(int gameId, bool toItsLobby, const Json& request);

    Ref<HallGameCtr> mHallGameCtr;
};

} // namespace gamehall
