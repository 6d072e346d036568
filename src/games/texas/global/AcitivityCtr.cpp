#include "games/texas/global/AcitivityCtr.h"

#include "Rivulon/api/Director.h"
#include "VeskEngine/util/StringLib.h"
#include "config/ModleConfig.h"
#include "games/texas/config/Scenes.h"
#include "games/texas/event/TeaxsEvent.h"
#include "games/texas/global/Lobby.h"
#include "games/texas/room/TexasRoomScene.h"
#include "games/texas/room/TexasRoomSceneCtr.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/util/UIUtil.h"

#include <algorithm>

namespace gamehall::texas {
namespace {

void quickStart(const ActivityGoto&)
{
    events().dispatch(TeaxsEvent->HALL_QUICK_GAME);
}

template <int Zone>
void openZone(const ActivityGoto&)
{
    events().dispatch(TeaxsEvent->HALL_GAME_LIST, Zone);
}

/// The jump names the lowest and the highest blind, as in "50-200".
void goToBlind(const ActivityGoto& jump)
{
    auto blinds = split(checkstring(field(jump.oridata, "blind")), "-");
    blinds.resize(2);
    const int first = checkint(blinds[0]);
    const int second = checkint(blinds[1]);
    if (first == 0 || second == 0)
        UIUtil::showToast({.msg = g_Language->get("texas_activity_config_erro")});
    else if (first == second)
        events().dispatch(TeaxsEvent->Hall_TO_BLINDX, {.blind = first});
    else
        events().dispatch(TeaxsEvent->Hall_TO_BLINDX, {.minBlind = first, .maxBlind = second});
}

struct Route {
    std::string_view action;
    void (*follow)(const ActivityGoto& jump);
};

constexpr Route kRoutes[] = {
    {"quickStart", quickStart},
    {"newcomer", openZone<1>},
    {"middle", openZone<2>},
    {"advanced", openZone<3>},
    {"blindx", goToBlind},
};

} // namespace

AcitivityCtr::AcitivityCtr()
{
    events().registerListener(g_Event->kActivityGotoEvent, this, &AcitivityCtr::dispatchEvent);
}

void AcitivityCtr::dispatchEvent(const ActivityGoto& jump)
{
    if (jump.modelId != ModleConfig::Texas)
        return;
    const Route* route = std::ranges::find(kRoutes, jump.action, &Route::action);
    if (route == std::end(kRoutes)) {
        UIUtil::showToast({.msg = g_Language->get("texas_goTo_failed")});
        return;
    }
    if (!g_Director->isRunningScene(Scenes::Texas::Main)
        && !g_Director->isRunningScene(Scenes::Texas::GameList)) {
        // The lobby takes the place of every scene. Left without a word, a table would go on dealing the
        // player hands.
        if (auto* room = typeOf<TexasRoomScene>(g_Director->checkStack(Scenes::Texas::Room)))
            room->getCtr()->onSendLogout();
        openTexasLobby();
    }
    route->follow(jump);
}

} // namespace gamehall::texas
