#pragma once

#include "VeskEngine/core/Callback.h"

namespace gamehall {

class DrawingBase;

/// Turns the local player's hole cards over, outside the room's queue.
class TurnOverHandCardAnim : public Object {
public:
    /// Without a view it plays nothing.
    explicit TurnOverHandCardAnim(DrawingBase* handCardView);

    /// The turning cards are gone when `func` is called.
    void play(Callback<void()> func);
    void release() { destroyOwned(); }

private:
    Ref<DrawingBase> m_backDrawing;
};

} // namespace gamehall
