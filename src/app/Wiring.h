// The one place that knows which class stands behind each entry of Scenes and DialogConfig.
#pragma once

namespace gamehall {

void registerScenes();
void registerDialogs();
/// A game registers its own scenes and dialogs when it is loaded.
void registerGames();

/// The framework lies below the hall and cannot see g_Event, so this passes on what it has to tell.
void announceFrameworkEvents();

} // namespace gamehall
