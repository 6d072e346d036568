// The numbers in this file are the tuning of each effect: speeds in pixels an update, angles in degrees.
#include "VeskEngine/core/System.h"
#include "hall/common/particle/ParticleBase.h"
#include "hall/common/util/Angles.h"
#include "platform/Platform.h"

#include <algorithm>
#include <stdexcept>

namespace gamehall {
namespace {

double unit()
{
    return platform::current().random().unit();
}

/// A whole number from 1 to the whole part of `most`.
double upTo(double most)
{
    return platform::current().random().between(1, static_cast<int>(most));
}

double either(double first, double second)
{
    return unit() < 0.5 ? first : second;
}

double anySign(double value)
{
    return either(value, -value);
}

double requiredRotation(const ParticleSetting& setting)
{
    if (!setting.moredata.rotation)
        throw std::logic_error("this kind of particle needs a rotation");
    return *setting.moredata.rotation;
}

void setLife(ParticleBase& p, double life)
{
    p.m_live = life;
    p.m_frame = std::max(std::ceil(life / p.m_fade), 1.0);
}

void drift(ParticleBase& p, const ParticleSetting&)
{
    p.m_position = p.m_position + p.m_speed;
    p.m_speed = p.m_speed + p.m_gravity;
}

/// Pulls back whatever has become faster sideways than the limit.
void sway(ParticleBase& p, double limit, double pull)
{
    if (std::abs(p.m_speed.x) > limit)
        p.m_gravity.x = std::copysign(pull, -p.m_speed.x);
}

constexpr double kFrameStep = 0.2;

void startTumbling(ParticleBase& p, const ParticleParams& params)
{
    p.m_rotation = upTo(3);
    p.m_turn = anySign(params.rotation.value_or(0));
    p.m_index = upTo(params.maxIndex);
}

void startBubble(ParticleBase& p, const ParticleSetting& s)
{
    const ParticleParams& area = s.moredata;
    p.m_position = {upTo(area.w), 3 * area.h / 4 + upTo(area.h / 4)};
    p.m_speed.y = -area.h / (2 * p.m_frame);
    p.m_scale = p.m_scaleFactor = area.scaleFlag ? 0.5 + unit() / 2 : area.scale.value_or(1);
}

void moveBubble(ParticleBase& p, const ParticleSetting& s)
{
    drift(p, s);
    if (s.moredata.scaleFlag)
        p.m_scale = p.m_scaleFactor * (1 - p.age());
}

void startChip(ParticleBase& p, const ParticleSetting& s)
{
    p.m_position = {s.moredata.w / 2 + anySign(upTo(20)), (s.moredata.h - 100) / 2 + anySign(upTo(20)) + 37};
    p.m_speed = {anySign(upTo(12)), -(20 + upTo(8))};
    p.m_gravity.y = 1.6;
    p.m_scaleFactor = 1.2 - 0.4 * unit();
    p.m_color[3] = 0.1;
    startTumbling(p, s.moredata);
}

void moveChip(ParticleBase& p, const ParticleSetting& s)
{
    drift(p, s);
    p.m_scale = 0.5 + p.m_scaleFactor * p.age();
    p.m_color[3] = 1;
    p.m_index = p.m_index + kFrameStep > s.moredata.maxIndex ? 1 : p.m_index + kFrameStep;
    p.m_active = p.m_position.y < System::getScreenHeight() + 120;
}

void startFireWork(ParticleBase& p, const ParticleSetting& s)
{
    p.m_position = s.origin;
    p.m_speed = Point{anySign(upTo(s.moredata.w)), anySign(upTo(s.moredata.h))} / p.m_frame;
    p.m_scale = 0;
}

void moveFireWork(ParticleBase& p, const ParticleSetting& s)
{
    drift(p, s);
    p.m_scale = p.age();
}

/// The slots share out the area's border: left, top, right, bottom.
void startFlower(ParticleBase& p, const ParticleSetting& s)
{
    const double w = s.moredata.w;
    const double h = s.moredata.h;
    const double share = s.len / s.maxNum;
    const double side = 4 * (share > 1 ? share - 1 : share);
    if (side < 1)
        p.m_position = {0, side * h};
    else if (side < 2)
        p.m_position = {(side - 1) * w, 0};
    else if (side < 3)
        p.m_position = {w, (side - 2) * h};
    else
        p.m_position = {(side - 3) * w, h};
    p.m_scale = std::max(unit(), 0.2);
    p.m_turn = requiredRotation(s);
}

void startLeaf(ParticleBase& p, const ParticleSetting& s)
{
    p.m_position = {upTo(s.moredata.w), -upTo(s.moredata.h)};
    p.m_speed = {anySign(unit()), 4.5};
    p.m_gravity = {anySign(0.2 * unit()), -0.05 * unit()};
    p.m_scale = s.moredata.scale.value_or(1);
    p.m_rotation = requiredRotation(s);
    p.m_turn = anySign(p.m_rotation);
}

void moveLeaf(ParticleBase& p, const ParticleSetting& s)
{
    drift(p, s);
    sway(p, 5, 0.3);
    p.m_speed.y = std::max(p.m_speed.y, 2.2);
}

void startMoney(ParticleBase& p, const ParticleSetting& s)
{
    const double layoutScale = System::getLayoutScale();
    p.m_speed.y = layoutScale * (21 + upTo(17));
    p.m_gravity.y = 0.2;
    p.m_position = {upTo(s.moredata.w), -upTo(1.5 * s.moredata.h)};
    p.m_scale = s.moredata.scale.value_or((30 + upTo(70)) / 50) * layoutScale;
    startTumbling(p, s.moredata);
}

void moveMoney(ParticleBase& p, const ParticleSetting& s)
{
    const double floor = System::getScreenHeight();
    drift(p, s);
    if (!p.m_hasBounced && p.m_position.y >= floor) {
        p.m_speed.y /= -2;
        p.m_gravity.y = 0.8;
        p.m_hasBounced = true;
    }
    p.m_index += kFrameStep;
    if (p.m_index >= s.moredata.maxIndex + 1)
        p.m_index = 1;
    // A fast coin is already that far down when it bounces, and has yet to come back up.
    p.m_active = !(p.m_hasBounced && p.m_speed.y > 0 && p.m_position.y >= floor + 30);
}

constexpr double kRayLife = 5;
constexpr double kRayUpdates = 25;

/// The rays come in threes: one on each multiple of 45 degrees, which starts ahead, and one to either side.
void startRadialLine(ParticleBase& p, const ParticleSetting& s)
{
    constexpr double kInGroup[] = {0, 10, 35};
    setLife(p, kRayLife);
    p.m_rotation = 45 * (s.len / 3 % 8) + kInGroup[s.len % 3];
    const Point ray{cosDegrees(p.m_rotation), sinDegrees(p.m_rotation)};
    p.m_position = s.len % 3 == 0 ? ray * 18 : s.origin;
    p.m_speed = ray * (s.moredata.r / kRayUpdates);
    p.m_color[3] = 0;
}

void moveRadialLine(ParticleBase& p, const ParticleSetting& s)
{
    drift(p, s);
    const double left = p.m_live / kRayLife;
    p.m_color[3] = std::min(1.5 * (1 - left), 3 * left);
}

void startRain(ParticleBase& p, const ParticleSetting& s)
{
    constexpr std::array<double, 4> kColors[] = {{1, 0.435, 0.482, 1}, {1, 0.243, 0, 1}, {1, 0.702, 0, 1},
        {0.5, 0.596, 1, 1}, {0.322, 1, 0, 1}, {1, 0.267, 0.851, 1}};
    p.m_position = {upTo(s.moredata.w), upTo(s.moredata.h / 3) - 30};
    p.m_speed = {anySign(0.2 * unit()), 3.5};
    p.m_gravity = {anySign(0.1 * unit()), -0.02 * unit()};
    p.m_scale = s.moredata.scale.value_or(1);
    p.m_turn = anySign(s.moredata.rotation.value_or(0));
    p.m_color = kColors[static_cast<size_t>(upTo(std::size(kColors))) - 1];
}

void moveRain(ParticleBase& p, const ParticleSetting& s)
{
    drift(p, s);
    sway(p, 2, 0.1);
    p.m_color[3] = std::min(1.2 - p.age(), 1.0);
}

void startRedPacket(ParticleBase& p, const ParticleSetting& s)
{
    p.m_speed.y = 0.5;
    p.m_gravity.y = 0.3 + unit();
    p.m_position = {upTo(s.moredata.w), -(30 + upTo(700))};
    p.m_scale = 0.15 + upTo(80) / 100;
    p.m_rotation = upTo(180);
    p.m_turn = anySign(2);
}

void moveRedPacket(ParticleBase& p, const ParticleSetting& s)
{
    drift(p, s);
    if (p.m_speed.y > 6)
        p.m_gravity.y = 0;
}

void startShining(ParticleBase& p, const ParticleSetting& s)
{
    p.m_position = {upTo(1.5 * s.moredata.w), (3 * s.moredata.h + upTo(s.moredata.h)) / 4};
    p.m_scale = 0.5;
}

void moveShining(ParticleBase& p, const ParticleSetting& s)
{
    p.m_speed = {anySign(0.3 * unit()), -2 * unit()};
    drift(p, s);
    if (static_cast<int>(p.m_tick) % 10 != 0)
        return;
    const double scale = std::clamp(p.m_scale + (upTo(16) - 9) / 60, 0.3, 0.75);
    p.m_position = p.m_position + Point{s.baseSize.width, s.baseSize.height} * ((p.m_scale - scale) / 2);
    p.m_scale = scale;
}

void startSnow(ParticleBase& p, const ParticleSetting& s)
{
    p.m_position = {upTo(s.moredata.w + 200) - 200, upTo(s.moredata.h / 4) - 30 - upTo(50)};
    p.m_speed = {0.2 * unit() * either(1, 2), 0.5};
    p.m_gravity = {0.1 * unit() * either(1, 2), 0.05 * unit()};
    p.m_scale = 0.2 + upTo(110) / 100;
    p.m_turn = 2;
}

void moveSnow(ParticleBase& p, const ParticleSetting& s)
{
    drift(p, s);
    if (p.m_speed.x >= 1)
        p.m_gravity.x = 0;
    if (p.m_speed.y > 2)
        p.m_gravity.y = 0;
}

void startTail(ParticleBase& p, const ParticleSetting& s)
{
    const double along = upTo(5);
    const double across = (5 - upTo(10)) / 10;
    const std::array<Point, 4> byDirection{
        {{across, along}, {across, -along}, {along, across}, {-along, upTo(10) / 10}}};
    p.m_speed = byDirection.at(static_cast<size_t>(s.moredata.direction) - 1);
}

} // namespace

void ParticleKind::init(ParticleBase& particle, const ParticleSetting& setting) const
{
    particle = {.m_active = true, .m_fade = fade + fadeSpread * unit()};
    setLife(particle, setting.moredata.liveTime.value_or(liveTime));
    start(particle, setting);
}

void ParticleKind::update(ParticleBase& particle, const ParticleSetting& setting) const
{
    particle.m_tick = std::min(particle.m_tick + 1, particle.m_frame);
    move(particle, setting);
    particle.m_rotation += particle.m_turn;
    particle.m_live -= particle.m_fade;
    if (particle.m_live < 0 || !particle.m_active) {
        particle.m_active = false;
        particle.m_scale = 0;
    }
}

const ParticleKind ParticleBubble{8, 0.05, 0.1, startBubble, moveBubble, true};
const ParticleKind ParticleChip{10, 0.05, 0.01, startChip, moveChip};
const ParticleKind ParticleFireWork{4, 0.05, 0.1, startFireWork, moveFireWork, true};
const ParticleKind ParticleFlower{4, 0.05, 0.1, startFlower, drift, true};
const ParticleKind ParticleLeaf{8, 0.05, 0.01, startLeaf, moveLeaf};
const ParticleKind ParticleMoney{100, 0.05, 0.01, startMoney, moveMoney};
const ParticleKind ParticleRadialLine{
    kRayLife, kRayLife / kRayUpdates, 0, startRadialLine, moveRadialLine, true};
const ParticleKind ParticleRain{6, 0.05, 0.02, startRain, moveRain};
const ParticleKind ParticleRedPacket{6, 0.02, 1.0 / 60, startRedPacket, moveRedPacket};
const ParticleKind ParticleShining{8, 0.05, 0.1, startShining, moveShining, true};
const ParticleKind ParticleSnow{12, 0.02, 1.0 / 60, startSnow, moveSnow};
const ParticleKind ParticleTail{4, 0.05, 0.1, startTail, drift, true};

} // namespace gamehall
