#pragma once

#include "VeskEngine/core/ImageSource.h"
#include "games/texas/room/animation/TeaxsAnimObject.h"
#include "games/texas/room/config/RoomConfig.h"

namespace gamehall {

struct MovePokerParam {
    /// The card's top left corner on the layer.
    Point from;
    Point to;
    double time = 500;
    ImageSource img = "games/texas/room/poker/poker_back.png";
    Size size = RoomConfig::dealCardSize;
    std::optional<Color> color;
    Callback<void(MovePokerParam&)> onStart;
    Callback<void(MovePokerParam&)> onFinish;
};

/// A card that flies from one point to another and disappears.
class TeaxsMovePokerAnim : public TeaxsAnimStep<MovePokerParam> {
public:
    TeaxsMovePokerAnim(DrawingBase* layer, MovePokerParam param);

private:
    void play() override;

    Ref<DrawingBase> m_layer;
};

} // namespace gamehall
