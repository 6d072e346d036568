// The cross-fade of the pictures that mark a focused item.
#pragma once

#include "Rivulon/actions/Actions.h"

namespace gamehall {

/// Fades the picture in or out, in place of whatever it was doing.
inline void fadeHighlight(DrawingBase& highlight, bool show)
{
    const FadeOptions fade{.time = 100};
    highlight.stopAllAction();
    highlight.setTransparency(1);
    highlight.runAction(show ? FadeIn::create(fade) : FadeOut::create(fade));
}

} // namespace gamehall
