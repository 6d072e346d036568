#pragma once

namespace gamehall {

/// The level, at the root of the drawing tree, of what must stay above every dialog.
inline constexpr int kOverlayLevel = 100'000;

} // namespace gamehall
