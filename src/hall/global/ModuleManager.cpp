#include "hall/global/ModuleManager.h"

#include "Rivulon/ProjectConfig.h"
#include "config/ModleConfig.h"
#include "hall/common/language/Language.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace gamehall {
namespace {

std::optional<GameVersion> parseVersion(const Json& record)
{
    const auto code = optint(field(record, "updateVersionCode"));
    const auto version = optstring(field(record, "version"));
    if (!code || !version)
        return std::nullopt;
    return GameVersion{*code, *version, checkstring(field(record, "name"))};
}

std::optional<GameVersion> readVersion(const ModleConfig::GameModule& game)
{
    const platform::Files& files = platform::current().files();
    if (const std::string file = std::string(game.config) + ".json"; files.findAsset(file))
        return parseVersion(files.readJsonAsset(file).value_or(Json()));
    if (const auto builtIn = g_GameRegistry->find(game.id); builtIn != g_GameRegistry->end())
        return builtIn->second.readVersion();
    return std::nullopt;
}

} // namespace

const GameVersion* ModuleManager::getConfigByModuleId(int moduleId) const
{
    const auto found = m_moduleConfig.find(moduleId);
    return found == m_moduleConfig.end() ? nullptr : &found->second;
}

void ModuleManager::reloadConfig()
{
    // The channel is the host's word, which is asked for only at start-up.
    const int appid = g_ProjectConfig->appid;
    reloadProjectConfig();
    loadGameSetting();
    g_ProjectConfig->appid = appid;
    loadConfig();
}

void ModuleManager::loadConfig()
{
    for (const ModleConfig::GameModule& game : ModleConfig::GAME_CONFIG) {
        const std::optional<GameVersion> installed = readVersion(game);
        if (!installed)
            logInfo("module {} is not installed: {} is missing or broken", game.id, game.config);
        GameVersion version = installed.value_or(GameVersion{.version = "0.0.0"});
        if (version.name.empty())
            version.name = g_Language->get(game.defaultName);
        m_moduleConfig[game.id] = std::move(version);
    }
    m_moduleConfig[ModleConfig::Hall] = {
        checkint(g_ProjectConfig->versionCode), g_ProjectConfig->versionName, g_Language->get("hall")};
    for (const auto& [id, module] : m_moduleConfig)
        logInfo("module {} ({}): {}, update {}", id, module.name, module.version, module.updateVersionCode);
}

} // namespace gamehall
