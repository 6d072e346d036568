#pragma once

namespace gamehall {

/// Starts the framework: applies the saved settings, starts the debug log, and makes g_Director, g_UICreater,
/// g_KeyManager, g_GameMonitor, g_DialogManager and g_ImageCacheManager. The engine must be loaded, and
/// g_ProjectConfig must exist. `isScrError` is for the error screen, which must not wipe the failed run's
/// log.
void loadRivulon(bool isScrError = false);

} // namespace gamehall
