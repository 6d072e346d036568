// One particle, and the kinds that say how particles start, move and end. Everything here counts pixels,
// degrees and updates, of which there is one a frame; y grows downwards.
#pragma once

#include "platform/render/Geometry.h"

#include <array>
#include <optional>

namespace gamehall {

/// The parameters of an effect, shared by all its particles.
struct ParticleParams {
    /// The height and width of the effect's area.
    double h = 0;
    double w = 0;
    /// Added to a particle's turn on each update. ParticleLeaf and ParticleFlower need it.
    std::optional<double> rotation;
    /// The number of frames of an animation, or 0.
    int maxIndex = 0;
    std::optional<double> scale;
    std::optional<double> liveTime;
    /// ParticleBubble: the bubbles shrink to nothing.
    bool scaleFlag = false;
    /// ParticleTail: 1 down, 2 up, 3 right, 4 left.
    int direction = 1;
    /// ParticleRadialLine: how far a ray travels.
    double r = 360;
};

struct ParticleBase {
    bool m_active = false;
    /// Of the centre.
    Point m_position;
    Point m_speed;
    Point m_gravity;
    double m_scale = 1;
    double m_rotation = 0;
    /// Added to the rotation on each update.
    double m_turn = 0;
    /// The frame shown is the whole part, from 1.
    double m_index = 1;
    /// Red, green, blue and opacity, from 0 to 1. Only an emitter with colours shows them.
    std::array<double, 4> m_color{1, 1, 1, 1};

    double m_live = 0;
    /// The life lost on each update.
    double m_fade = 0;
    /// The updates that it is expected to live, and those that it has had.
    double m_frame = 1;
    double m_tick = 0;

    /// What a kind that grows or shrinks its particles reckons the scale from.
    double m_scaleFactor = 1;
    bool m_hasBounced = false;

    /// From 0 to 1 over its life.
    double age() const { return m_tick / m_frame; }
};

/// What a kind knows of a particle's emitter.
struct ParticleSetting {
    const ParticleParams& moredata;
    Point origin;
    double maxNum = 0;
    /// Of a particle at scale 1.
    Size baseSize;
    /// The particle's slot, from 0.
    int len = 0;
};

struct ParticleKind {
    /// Unless the effect gives a life of its own.
    double liveTime;
    /// The life lost on each update is `fade` plus a random share of `fadeSpread`.
    double fade;
    double fadeSpread;
    void (*start)(ParticleBase&, const ParticleSetting&);
    /// May end the particle before its life is used up.
    void (*move)(ParticleBase&, const ParticleSetting&);
    /// Whether a new particle is drawn before its first update.
    bool showsAtOnce = false;

    void init(ParticleBase& particle, const ParticleSetting& setting) const;
    void update(ParticleBase& particle, const ParticleSetting& setting) const;
};

extern const ParticleKind ParticleBubble;
extern const ParticleKind ParticleChip;
extern const ParticleKind ParticleFireWork;
extern const ParticleKind ParticleFlower;
extern const ParticleKind ParticleLeaf;
extern const ParticleKind ParticleMoney;
extern const ParticleKind ParticleRadialLine;
extern const ParticleKind ParticleRain;
extern const ParticleKind ParticleRedPacket;
extern const ParticleKind ParticleShining;
extern const ParticleKind ParticleSnow;
extern const ParticleKind ParticleTail;

} // namespace gamehall
