#pragma once

#include "games/texas/room/animation/TeaxsAnimObject.h"

#include <vector>

namespace gamehall {

class TeaxsSpawnAnim;

struct SpawnParam {
    /// The first children.
    std::vector<Ref<TeaxsAnimObject>> amin;
    /// May add further children.
    Callback<void(TeaxsSpawnAnim& group)> onStart;
    Callback<void()> onFinish;
};

/// Steps that play together and count as one. It finishes when all have, and at once when it has none.
class TeaxsSpawnAnim : public TeaxsAnimObject {
public:
    explicit TeaxsSpawnAnim(SpawnParam param = {});

    /// Before the group starts, or from its onStart. Null is ignored.
    void addAnim(TeaxsAnimObject* child);

private:
    void onStart() override;
    void tellCaller() override { m_param.onFinish(); }
    void onChildFinish();

    SpawnParam m_param;
    std::vector<Ref<TeaxsAnimObject>> m_animList;
    size_t m_finishNum = 0;
};

} // namespace gamehall
