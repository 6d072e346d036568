#pragma once

#include "hall/global/GameModule.h"

#include <map>

namespace gamehall {

/// Knows the version of the hall and of every game. A game's is that of its version file, "<module
/// path>.json" among the assets, which an update brings along; without one it is the built-in game's own. A
/// game that has neither, or whose file is broken, is not installed: its update version is 0.
class ModuleManager {
public:
    ModuleManager() { loadConfig(); }

    /// Null for an id that names neither the hall nor a game.
    const GameVersion* getConfigByModuleId(int moduleId) const;
    const std::map<int, GameVersion>& getAllModuleConfig() const { return m_moduleConfig; }

    /// Rebuilds the project configuration with the saved settings, and reads every version again.
    void reloadConfig();

private:
    void loadConfig();

    std::map<int, GameVersion> m_moduleConfig;
};

} // namespace gamehall
