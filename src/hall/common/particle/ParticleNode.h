#pragma once

#include "VeskEngine/core/ResImage.h"
#include "VeskEngine/core/SpriteSheet.h"
#include "VeskEngine/ui/Node.h"
#include "hall/common/particle/ParticleBase.h"

namespace gamehall {

enum ParticleType : int {
    /// Tops its particles up to `maxNum`, two at a time.
    kParticleTypeForever = 1,
    /// Emits `maxNum` when it is made and as many again once it runs.
    kParticleTypeBlast = 2,
};

struct ParticleOptions {
    ImageSource file;
    /// In place of `file`, an animation: the frames "1.png" up to `moredata.maxIndex`, all of one atlas.
    const SpriteSheet* frames = nullptr;
    const ParticleKind* particle = nullptr;
    /// In pixels, for the kinds that start at one point.
    Point origin;
    /// Whether the kind may tint and fade each particle.
    bool color = false;
    ParticleType parType = kParticleTypeForever;
    double maxNum = 40;
    ParticleParams moredata;
};

/// One effect: a pool of particles drawn as a single mesh. ParticleSystem makes it and drives it.
class ParticleNode : public Node {
public:
    /// The node is paused at first.
    explicit ParticleNode(ParticleOptions options);

    /// While it is stopped, no new particles come and those alive go on.
    void stop() { m_isStoped = true; }
    void start() { m_isStoped = false; }
    void pause() { m_isPaused = true; }
    void resume() { m_isPaused = false; }
    /// Called once, when the emitter is stopped and its last particle has gone. It may destroy the node.
    void setOnFinish(Callback<void()> callback) { m_onFinish = std::move(callback); }

    /// Starts one particle in the first free slot.
    void generate();
    /// Moves the particles on by one update, and then emits if it may.
    void update(bool mayEmit);

    const std::vector<ParticleBase>& particles() const { return m_particles; }

private:
    ParticleSetting settingOf(size_t slot) const;
    void generateBatch();
    void addSlot();
    void writeSlot(size_t slot);
    void handOver();

    ParticleOptions m_options;
    std::vector<ParticleBase> m_particles;
    bool m_isStoped = false;
    bool m_isPaused = true;
    Callback<void()> m_onFinish;

    ResImage m_image;
    Size m_baseSize;
    /// Where each frame lies on the texture, from 0 to 1.
    std::vector<Rect> m_frames;

    std::vector<double> m_vertexArr;
    std::vector<double> m_coordArr;
    std::vector<double> m_colorArr;
    std::vector<uint16_t> m_indexArr;
    ResDoubleArray m_vertexRes;
    ResDoubleArray m_coordRes;
    ResDoubleArray m_colorRes;
    ResUShortArray m_indexRes;
};

} // namespace gamehall
