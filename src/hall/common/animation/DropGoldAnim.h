// The coin shower: spinning coins pour down the whole screen and bounce once at its foot.
#pragma once

namespace gamehall {

class DrawingBase;

namespace DropGoldAnim {

/// Starts a shower in `nodeRef` or, without one, above the scene and below the dialogs. It removes itself
/// when the last coin has gone. While two showers fall, it starts none.
void play(DrawingBase* nodeRef = nullptr);

} // namespace DropGoldAnim
} // namespace gamehall
