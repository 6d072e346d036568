#pragma once

namespace gamehall {

/// The level, at the root of the drawing tree, of what must stay above every dialog.
inline constexpr int kOverlayLevel = 100'000;
/// That of the speech balloons and faces, just below.
inline constexpr int kChatLevel = kOverlayLevel - 1;

} // namespace gamehall
