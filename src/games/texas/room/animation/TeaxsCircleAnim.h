#pragma once

#include "games/texas/room/animation/TeaxsAnimObject.h"
#include "platform/render/Geometry.h"

namespace gamehall {

class SectorMesh;

struct CircleParam {
    Callback<void(CircleParam&)> onStart;
    Callback<void(CircleParam&)> onFinish;
};

/// Draws a nearly full ring on a node. It never finishes by itself, so it would hold a queue for good.
class TeaxsCircleAnim : public TeaxsAnimStep<CircleParam> {
public:
    explicit TeaxsCircleAnim(DrawingBase* target, CircleParam param = {});

    /// Draws that fraction of a turn. Ignored outside (0, 1], and before the start.
    void setProgressPecent(double rate);

private:
    void play() override;

    Ref<DrawingBase> m_target;
    Ref<SectorMesh> m_ring;
    Color m_color;
};

} // namespace gamehall
