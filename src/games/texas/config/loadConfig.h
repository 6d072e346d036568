#pragma once

namespace gamehall {

/// Hands out the poker events' ids and adds the poker scenes, dialogs and key entries to the hall's. Only the
/// first call of a run does anything.
void loadTexasConfig();

} // namespace gamehall
