#pragma once

#include "games/texas/room/animation/TeaxsAnimObject.h"

namespace gamehall {

class Hand;

struct PushChipsParam {
    Callback<void()> onStart;
    Callback<void()> onFinish;
};

/// The right hand of the first-person view pushes chips forward. The step finishes at the end of the push, so
/// the next one plays while the hand goes back.
class TeaxsHandPushChips : public TeaxsAnimObject {
public:
    explicit TeaxsHandPushChips(Hand* hands, PushChipsParam param = {});

private:
    void onStart() override;
    void tellCaller() override { m_param.onFinish(); }
    void push();

    Ref<Hand> m_hands;
    PushChipsParam m_param;
};

} // namespace gamehall
