// What a run of the program starts.
#pragma once

namespace gamehall {

struct Settings;

/// The start-up, which ends in the hall.
void startRun(const Settings& settings);
/// The screen that follows an escaped error.
void startErrorScreen(const Settings& settings);

} // namespace gamehall
