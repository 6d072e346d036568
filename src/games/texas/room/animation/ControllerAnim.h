#pragma once

#include "VeskEngine/core/Anim.h"
#include "VeskEngine/core/Prop.h"
#include "hall/common/animation/CountdownRing.h"

namespace gamehall {

/// A countdown ring that fits itself to the node "bg" of its view and takes the turn time from the table. It
/// moves in fixed steps and closes a little before the turn is over, which only its stop callback reports.
class ControllerAnim : public CountdownRing {
public:
    ControllerAnim();

    /// Returns the ring's root; null, with the ring stopped, when the view has no "bg".
    Node* play(DrawingBase* parentView, int lightIndex = kSmallSpark);

    // The steps of a lead-in; a ring that has never played has nothing to lead in. The glow and the front
    // stay hidden through them.
    void playLight();
    void playFront();
    /// Starts the sweep anew on the next frame.
    void playTimer();

private:
    void stopSetup1st() override;

    std::unique_ptr<AnimInt> m_lightAnim;
    std::unique_ptr<PropImageIndex> m_lightProp;
    Timer m_timerAnim;
};

} // namespace gamehall
