#include "hall/main/HallGameCtr.h"

#include "Rivulon/api/Director.h"
#include "Rivulon/scrj.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/report/Report.h"
#include "hall/common/util/UIUtil.h"
#include "hall/gameData/DataManager.h"
#include "hall/global/GlobalManager.h"
#include "hall/update/UpdateCtr.h"
#include "platform/Log.h"

#include <algorithm>

namespace gamehall {
namespace {

struct Launch {
    int gameId;
    std::string_view usageEvent;
    std::string_view package;
};

constexpr Launch kLaunches[] = {
    {ModleConfig::Texas, ReportEvent::kClickTexas, "texas.zip"},
    {ModleConfig::DDZ, ReportEvent::kClickDDZ, "ddz.zip"},
    {ModleConfig::SCMJ, ReportEvent::kClickMJ, "scmj.zip"},
    {ModleConfig::Chess, ReportEvent::kClickXQ, "chess.zip"},
};

constexpr int kUnpacked = 4;

const Launch* findLaunch(int gameId)
{
    const auto* launch = std::ranges::find(kLaunches, gameId, &Launch::gameId);
    return launch == std::end(kLaunches) ? nullptr : launch;
}

GameModule* loadAndSelect(int gameId)
{
    GameModule* game = g_GlobalManager->loadGame(gameId);
    HallGameCtr::onGameSelected({.id = gameId});
    return game;
}

void showFailure(int gameId, const std::exception& error, std::string_view textKey)
{
    logError("Game {} could not be opened: {}", gameId, error.what());
    UIUtil::showToast({.msg = g_Language->get(textKey)});
}

bool isInstalled(int gameId)
{
    const GameVersion* version = g_GlobalManager->getModuleManager()->getConfigByModuleId(gameId);
    return !version || version->updateVersionCode != 0;
}

} // namespace

void HallGameCtr::onGameClick(int gameId)
{
    if (!checkGameFirstLoad(gameId))
        return;
    if (UpdateCtr* updates = g_GlobalManager->getUpdateCtr(); updates->hasModUpdate(gameId))
        return updates->showModUpdate(gameId);
    const Launch* launch = findLaunch(gameId);
    if (!launch)
        return;
    try {
        const GameModule* game = loadAndSelect(gameId);
        g_Report->reportD(launch->usageEvent);
        g_Director->runWithScene(game->getMainScene());
        events().dispatch(g_Event->kEnterGameEvent);
    } catch (const std::exception& error) {
        showFailure(gameId, error, isInstalled(gameId) ? "game_erro03" : "game_erro04");
    }
}

bool HallGameCtr::gotoGameScene(int gameId) const
{
    if (g_GlobalManager->gameIsLoaded(gameId))
        return true;
    try {
        g_Director->popToRootScene();
        loadAndSelect(gameId);
        return true;
    } catch (const std::exception& error) {
        showFailure(gameId, error, "game_erro02");
        return false;
    }
}

std::optional<SceneConfig> HallGameCtr::getSceneByGameID(int gameId, const HallLoginResult& login) const
{
    const GameModule* game = g_GlobalManager->getGame(gameId);
    return game ? std::optional(game->getRoomScene(login)) : std::nullopt;
}

void HallGameCtr::onGameSelected(const HallEntry& entry)
{
    g_DataManager->getHallData().setSelectedGameInfo(SelectedGame(entry));
}

bool HallGameCtr::checkGameFirstLoad(int gameId)
{
    if (m_unpacked.contains(gameId))
        return true;
    Json params = Json::object();
    if (const Launch* launch = findLaunch(gameId))
        params["name"] = launch->package;
    const Json answer = parseJson(scrj::syncCallNative("getGameFirstLoadStatus", params)).value_or(Json());
    const int status = checkint(field(answer, "status"));
    if (status == kUnpacked) {
        m_unpacked.insert(gameId);
    } else if (status > 0) {
        UIUtil::showToast({.msg = g_Language->get("game_erro01")});
        return false;
    }
    return true;
}

} // namespace gamehall
