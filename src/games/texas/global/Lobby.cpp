#include "games/texas/global/Lobby.h"

#include "Rivulon/api/Director.h"
#include "config/ModleConfig.h"
#include "config/Scenes.h"
#include "games/texas/TexasManager.h"
#include "hall/global/GameModule.h"

namespace gamehall {

void openTexasLobby()
{
    g_Director->replaceScene(Scenes::HallScene);
    g_TexasManager->getHost().onGameClick(ModleConfig::Texas);
}

} // namespace gamehall
