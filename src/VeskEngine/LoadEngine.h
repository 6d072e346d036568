#pragma once

namespace gamehall {

/// Brings the engine layer up for this run; a second call does nothing.
void loadEngine();

} // namespace gamehall
