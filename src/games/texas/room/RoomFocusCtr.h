#pragma once

#include "VeskEngine/core/Object.h"
#include "games/texas/event/RoomEventData.h"
#include "hall/common/animation/MoveEffectAnim.h"

namespace gamehall {

class TexasRoomScene;
class TexasRoomView;
struct FocusParam;

/// The part of the room controller that answers the remote on the seat heads and the dealer's heart. It keeps
/// the frame that glides between them, which shows only while it moves.
class RoomFocusCtr : public Object {
public:
    explicit RoomFocusCtr(TexasRoomScene* scene);

    void onKeyHandlerEvent(const FocusParam& param);

protected:
    void dtor() override;

private:
    TexasRoomView& view() const;
    /// On the layer of the frame, which is centred on a screen that is not 16:9.
    Point placeOf(const DrawingBase& node) const;
    void onHeadEvent(const FocusParam& param, const DrawingBase& head, int seatId);
    void onHeartEvent(const FocusParam& param, Image& heart);
    void focusHead(const DrawingBase& head, int seatId);
    void enterHead(int seatId);
    void glideAndSelect(MoveEffectAnim::Move move, SeatSelection selection);
    void glideToStatusBar();
    void removeAnim();

    Ref<TexasRoomScene> m_scene;
    Ref<MoveEffectAnim> m_anim;
    /// The number of the newest glide; only its arrival selects a seat.
    int m_index = 0;
};

} // namespace gamehall
