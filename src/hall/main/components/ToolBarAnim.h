#pragma once

#include "VeskEngine/core/Timer.h"
#include "VeskEngine/ui/Node.h"

namespace gamehall {

/// The highlight that glides along the Chinese toolbar.
class ToolBarAnim : public Node {
public:
    ToolBarAnim();

    /// Replaces a glide that is under way, whose `done` then never runs.
    void moveTo(Point end, int frames, Callback<void()> done);
    void stop() { m_timer.stop(); }

protected:
    void dtor() override;

private:
    Timer m_timer;
};

} // namespace gamehall
