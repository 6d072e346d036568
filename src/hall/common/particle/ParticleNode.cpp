#include "hall/common/particle/ParticleNode.h"

#include "VeskEngine/core/DrawingCustom.h"
#include "hall/common/util/Angles.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace gamehall {
namespace {

/// Clockwise from the top left, as shares of a rectangle.
constexpr std::array<Point, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr size_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
/// What indices of 16 bits can reach.
constexpr size_t kMaxSlots = 65536 / kCorners.size();

std::vector<ImageSource> framesOf(const ParticleOptions& options)
{
    if (!options.frames)
        return {options.file};
    std::vector<ImageSource> frames;
    for (int frame = 1; frame <= std::max(options.moredata.maxIndex, 1); ++frame) {
        const auto entry = options.frames->find(fmt::format("{}.png", frame));
        if (entry == options.frames->end())
            throw std::logic_error(fmt::format("the particles' sheet has no frame {}", frame));
        frames.emplace_back(entry->second);
    }
    return frames;
}

} // namespace

ParticleNode::ParticleNode(ParticleOptions options)
    : m_options(std::move(options))
    , m_image(framesOf(m_options).front().file, kRGBA8888, kFilterLinear)
{
    const auto [width, height] = m_image.getSize();
    for (const ImageSource& source : framesOf(m_options)) {
        const Rect frame = source.frame.value_or(Rect{0, 0, width, height});
        if (m_frames.empty())
            m_baseSize = frame.size();
        m_frames.push_back({frame.x / width, frame.y / height, frame.width / width, frame.height / height});
    }
    add<DrawingCustom>(DrawingCustom::Mesh{
        .userDataType = m_options.color ? kRenderDataTexture | kRenderDataColors : kRenderDataTexture,
        .vertices = &m_vertexRes,
        .indices = &m_indexRes,
        .texture = &m_image,
        .texCoords = &m_coordRes,
        .colors = m_options.color ? &m_colorRes : nullptr});

    if (m_options.parType == kParticleTypeBlast) {
        generateBatch();
        handOver();
    }
}

ParticleSetting ParticleNode::settingOf(size_t slot) const
{
    return {m_options.moredata, m_options.origin, m_options.maxNum, m_baseSize, static_cast<int>(slot)};
}

void ParticleNode::generate()
{
    const auto free = std::ranges::find(m_particles, false, &ParticleBase::m_active);
    const auto slot = static_cast<size_t>(free - m_particles.begin());
    if (m_isStoped || slot == kMaxSlots)
        return;
    if (slot == m_particles.size())
        addSlot();
    ParticleBase& particle = m_particles[slot];
    m_options.particle->init(particle, settingOf(slot));
    if (m_options.particle->showsAtOnce)
        writeSlot(slot);
}

void ParticleNode::generateBatch()
{
    for (int count = 1; count <= m_options.maxNum; ++count)
        generate();
}

void ParticleNode::addSlot()
{
    for (const size_t corner : kQuadIndices)
        m_indexArr.push_back(static_cast<uint16_t>(m_particles.size() * kCorners.size() + corner));
    m_particles.emplace_back();
    const size_t corners = m_particles.size() * kCorners.size();
    m_vertexArr.resize(2 * corners);
    m_coordArr.resize(2 * corners);
    if (m_options.color)
        m_colorArr.resize(4 * corners, 1);
}

void ParticleNode::writeSlot(size_t slot)
{
    const ParticleBase& particle = m_particles[slot];
    const Size size = m_baseSize * particle.m_scale;
    const double cos = cosDegrees(particle.m_rotation);
    const double sin = sinDegrees(particle.m_rotation);
    const Rect& frame = m_frames[std::min(static_cast<size_t>(particle.m_index), m_frames.size()) - 1];

    size_t vertex = slot * kCorners.size();
    for (const Point corner : kCorners) {
        const double dx = (corner.x - 0.5) * size.width;
        const double dy = (corner.y - 0.5) * size.height;
        m_vertexArr[2 * vertex] = particle.m_position.x + dx * cos - dy * sin;
        m_vertexArr[2 * vertex + 1] = particle.m_position.y + dx * sin + dy * cos;
        m_coordArr[2 * vertex] = frame.x + corner.x * frame.width;
        m_coordArr[2 * vertex + 1] = frame.y + corner.y * frame.height;
        if (m_options.color)
            std::ranges::copy(particle.m_color, &m_colorArr[4 * vertex]);
        ++vertex;
    }
}

void ParticleNode::handOver()
{
    m_vertexRes.setData(m_vertexArr);
    m_coordRes.setData(m_coordArr);
    if (m_options.color)
        m_colorRes.setData(m_colorArr);
    if (m_indexRes.size() != m_indexArr.size())
        m_indexRes.setData(m_indexArr);
}

void ParticleNode::update(bool mayEmit)
{
    if (m_isPaused)
        return;
    int active = 0;
    for (size_t slot = 0; slot < m_particles.size(); ++slot) {
        if (!m_particles[slot].m_active)
            continue;
        ++active;
        m_options.particle->update(m_particles[slot], settingOf(slot));
        writeSlot(slot);
    }
    if (active == 0 && m_isStoped) {
        // Nothing is handed over, so that an effect which has ended causes no drawing.
        std::exchange(m_onFinish, {})();
        return;
    }

    if (mayEmit && m_options.parType == kParticleTypeBlast) {
        generateBatch();
        stop();
    } else if (mayEmit && active < m_options.maxNum) {
        generate();
        generate();
    }
    handOver();
}

} // namespace gamehall
