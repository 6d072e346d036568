#pragma once

namespace gamehall::UpdateBackgroudCtr {

/// Copies into place the module updates that an earlier run has unpacked in the background. The start-up
/// calls it before it reads any of a module's data. A copy that fails is tried again at the next start.
void doBackgroundUpdate();

} // namespace gamehall::UpdateBackgroudCtr
