// A clip drives one property of one node. These classes carry the timing, the visibility and the reporting;
// the kind says what is attached or set.
#pragma once

#include "VeskEngine/atomAnim/AtomAnimKinds.h"
#include "VeskEngine/core/Timer.h"

namespace gamehall {

namespace platform {
class AnimatedValue;
}

struct ClipOptions {
    /// Not owned, and hidden as soon as the clip is made. A clip without a node only reports its finish.
    DrawingBase* node = nullptr;
    /// Whether a timed clip shows its node when it starts.
    bool origVisible = false;
    /// Milliseconds from play() to the start.
    double delay = 0;
    ClipSetup setup;
};

class AtomAnimClip : public Object {
public:
    /// Makes the clip of the class that suits the kind.
    static AtomAnimClip* make(const AtomAnimKind& kind, ClipOptions options);

    /// Begins the delay, whatever the clip was doing.
    virtual void play();
    virtual void stop();
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }

    /// A timed clip plays from its start, a solid one during its delay.
    bool isPlaying() const { return m_playing; }
    DrawingBase* getNode() const;
    const AtomAnimKind& getKind() const { return m_kind; }
    int getSequence() const { return m_setup.sequence; }

    /// Only a timed clip starts. The finish is reported once in a play, by a repeating clip after its first
    /// period.
    Callback<void(AtomAnimClip&)> onStart;
    Callback<void(AtomAnimClip&)> onFinish;

protected:
    AtomAnimClip(const AtomAnimKind& kind, ClipOptions options);
    void dtor() override;

    virtual void onDelayOver() = 0;
    virtual void setPaused(bool paused);
    void reportFinish();

    const AtomAnimKind& m_kind;
    ClipSetup m_setup;
    bool m_playing = false;

private:
    Ref<DrawingBase> m_node;
    double m_delay;
    Timer m_delayTimer;
    bool m_finished = false;
};

/// The timed clip. Its property stays after the run, so the node shows the end state until stop().
class AtomAnimBase : public AtomAnimClip {
public:
    /// Clips by the time at which they end.
    using TimeMap = std::multimap<double, Ref<AtomAnimBase>>;

    AtomAnimBase(const AtomAnimKind& kind, ClipOptions options);

    void stop() override;

    /// Notes `delay` as the clip's place in time and, unless it repeats, files it under its end.
    void addToTimeMap(double delay, double duration, TimeMap& map);
    /// Stops and forgets the clips that were over by this clip's place in time.
    void stopEndedInTimeMap(TimeMap& map) const;

protected:
    void onDelayOver() override;
    void setPaused(bool paused) override;

private:
    void finshCallBack();

    bool m_origVisible;
    /// They belong to the node, which may end first.
    std::vector<std::weak_ptr<platform::AnimatedValue>> m_anims;
    bool m_holdsSlot = false;
    double m_startKey = 0;
};

/// Sets one value after its delay, and never undoes it.
class AtomAnimSolid : public AtomAnimClip {
public:
    AtomAnimSolid(const AtomAnimKind& kind, ClipOptions options);

    void play() override;

protected:
    void onDelayOver() override;
};

/// A solid clip whose value is a fixed property, which stays until the clip is released or destroyed.
class AtomAnimIncSolid : public AtomAnimSolid {
public:
    using AtomAnimSolid::AtomAnimSolid;

    void release();

protected:
    void dtor() override;
};

} // namespace gamehall
