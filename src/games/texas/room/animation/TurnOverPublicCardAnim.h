#pragma once

#include "games/texas/event/RoomEventData.h"

namespace gamehall {

class DrawingBase;

/// The older flip of the community cards, outside the room's queue: the flop turns on the first slot and then
/// spreads. Each real card is shown when its back has gone; nobody is told of the end.
class TurnOverPublicCardAnim : public Object {
public:
    /// `index` is 1 for the flop, 4 for the turn and 5 for the river; any other flips nothing.
    void play(int index, DrawingBase* roomView, const PublicCardViews& drawingMap);
    void release() { destroyOwned(); }
};

} // namespace gamehall
