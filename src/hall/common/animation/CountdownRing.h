#pragma once

#include "VeskEngine/core/Timer.h"
#include "VeskEngine/ui/Node.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace gamehall {

class Image;
class Images;
class SectorMesh;

/// A ring that fills clockwise from twelve o'clock over a turn, from green through orange to red, with a
/// spark at its head and now and then a star. CircleAnim and the poker module's rings are its variants.
/// Its nodes are children of the view that it plays in; if that view ends first, the ring falls silent.
class CountdownRing : public Object {
public:
    static constexpr int kSmallSpark = 1;
    static constexpr int kLargeSpark = 2;

    /// Runs at every stop, whatever its cause.
    void setTimerOutCallBack(Callback<void()> callback) { m_onStop = std::move(callback); }

    /// Hides the ring and keeps its nodes for the next play.
    void stop();
    /// Stops the ring and frees its nodes.
    void release();
    /// Releases the ring and builds its nodes anew.
    void load();
    void onTimer();
    void onLightStop();

    bool isLoaded() const { return m_root; }
    bool isPlaying() const { return m_isPlaying; }
    /// In degrees.
    double angle() const { return m_angle; }
    Color color() const { return m_color; }

protected:
    struct Variant {
        /// Of the pictures, ending in "/".
        std::string_view folder;
        /// The milliseconds of one fixed step of the sweep; with 0 it follows the clock on every frame.
        double stepInterval = 0;
        bool sparkCycles = false;
        /// Whether the last stretch turns red even when the stretch that raises red was skipped.
        bool endsRed = true;
    };
    struct Turn {
        /// The seconds already gone, which count only for a slow device's catching up.
        double start = 0;
        /// In seconds.
        double time = 0;
        /// The milliseconds that the ring takes to close.
        double progressDuration = 0;
        /// From the centre of the parent.
        Point position;
        Size size;
        int lightIndex = kLargeSpark;
    };
    static constexpr int kLightFrames = 13;

    explicit CountdownRing(const Variant& variant);
    void dtor() override;

    Node* begin(DrawingBase& parentView, const Turn& turn);
    /// Shows the ring and starts the sweep at 0 degrees.
    void onTimerOut();
    /// Ends what a variant has started beside the sweep.
    virtual void stopSetup1st() {}

    Callback<void()> m_timeOutCallBack;
    /// The glow and the front picture are built and placed, but no variant shows them.
    Ref<Images> m_light;
    Ref<Image> m_front;

private:
    std::string picture(std::string_view name) const;
    void initRes(DrawingBase& parentView);
    void playSpark();
    void progressAnimCallBack();
    void catchUp();
    void placeStar();
    void playStar();
    void stepColor();

    Variant m_variant;
    Turn m_turn;
    Callback<void()> m_onStop;

    Ref<Node> m_root;
    Ref<SectorMesh> m_progress;
    Ref<Node> m_sparkView;
    Ref<Image> m_spark;
    Ref<Image> m_star;
    Timer m_progressAnim;

    bool m_isPlaying = false;
    bool m_isPlayStar = false;
    double m_angle = 0;
    /// Degrees a second, or a fixed step.
    double m_angleStep = 0;
    Color m_color;
    int64_t m_lastTime = 0;
    double m_startProgressTime = 0;
};

} // namespace gamehall
