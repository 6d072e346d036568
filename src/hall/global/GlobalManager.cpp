#include "hall/global/GlobalManager.h"

#include "config/ChannelConfig.h"
#include "hall/bankrupt/BankruptDialogCtr.h"
#include "hall/global/AcitivityCtr.h"
#include "hall/global/GlobalCtr.h"
#include "hall/global/GlobalSocketCtr.h"
#include "hall/main/HallScene.h"
#include "hall/main/HallSceneCtr.h"
#include "hall/redPacket/RedPacketGlobalCtr.h"
#include "hall/socket/HallSocketReader.h"
#include "hall/socket/HallSocketWriter.h"
#include "hall/update/UpdateCtr.h"
#include "hall/voice/GlobalVoiceCtr.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace gamehall {

GlobalManager::GlobalManager()
{
    // This is also the order in which they hear the events that they share.
    m_bankruptCtr = own<BankruptDialogCtr>();
    own<HallSocketWriter>();
    own<HallSocketReader>();
    mGlobalSocketCtr = own<GlobalSocketCtr>();
    m_updateCtr = own<UpdateCtr>();
    own<GlobalCtr>();
    own<AcitivityCtr>();
    own<RedPacketGlobalCtr>();
    if (g_ChannelConfig->current().isIPTV)
        mGlobalVoiceCtr = own<GlobalVoiceCtr>();
}

BankruptDialogCtr* GlobalManager::getBankruptCtr() const
{
    return m_bankruptCtr;
}

GlobalSocketCtr* GlobalManager::getGlobalSocketCtr() const
{
    return mGlobalSocketCtr;
}

UpdateCtr* GlobalManager::getUpdateCtr() const
{
    return m_updateCtr;
}

GlobalVoiceCtr* GlobalManager::getGlobalVoiceCtr() const
{
    return mGlobalVoiceCtr;
}

GameModule* GlobalManager::loadGame(int gameId)
{
    if (GameModule* loaded = getGame(gameId))
        return loaded;
    if (std::ranges::count(ModleConfig::GAME_CONFIG, gameId, &ModleConfig::GameModule::id) == 0)
        return nullptr;
    const auto entry = g_GameRegistry->find(gameId);
    if (entry == g_GameRegistry->end())
        throw std::runtime_error(fmt::format("game {} is not part of this build", gameId));
    GameModule* game = entry->second.load(*this);
    adopt(*game);
    m_games[gameId] = game;
    return game;
}

GameModule* GlobalManager::getGame(int gameId) const
{
    const auto game = m_games.find(gameId);
    return game == m_games.end() ? nullptr : game->second.get();
}

void GlobalManager::releaseGame() const
{
    releaseSCMJ();
    releaseDDZ();
    releaseTexas();
    releaseChess();
}

void GlobalManager::requestEnterRoom(int gameId, int levelId, RequestOptions option)
{
    GlobalSocketCtr::requestEnterRoom(gameId, levelId, std::move(option));
}

void GlobalManager::onGameClick(int gameId)
{
    if (HallScene* hall = HallScene::running())
        hall->getCtr()->onGameClick(gameId);
}

bool GlobalManager::isBankrupt()
{
    return m_bankruptCtr->isBankrupt();
}

bool GlobalManager::hasHelpCount()
{
    return m_bankruptCtr->hasHelpCount();
}

} // namespace gamehall
