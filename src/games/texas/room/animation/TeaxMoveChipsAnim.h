#pragma once

#include "games/texas/room/animation/TeaxsAnimObject.h"
#include "platform/render/Geometry.h"

#include <cstdint>

namespace gamehall {

struct MoveChipsParam {
    /// The point on the layer around which the stacks stand.
    Point from;
    Point to;
    /// Read when the step is made, like `isShowNum`.
    int64_t money = 0;
    double time = 500;
    bool isShowNum = false;
    Callback<void(MoveChipsParam&)> onStart;
    Callback<void(MoveChipsParam&)> onFinish;
};

/// A chip stack that flies from one point to another and disappears.
class TeaxMoveChipsAnim : public TeaxsAnimStep<MoveChipsParam> {
public:
    TeaxMoveChipsAnim(DrawingBase* layer, MoveChipsParam param);

private:
    void play() override;

    Ref<DrawingBase> m_layer;
    int64_t m_money;
    bool m_isShowNum;
};

} // namespace gamehall
