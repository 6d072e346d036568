#include "VeskEngine/atomAnim/AtomAnimClip.h"

#include "VeskEngine/atomAnim/DrawingEx.h"
#include "VeskEngine/core/Anim.h"
#include "platform/render/Animator.h"

namespace gamehall {

AtomAnimClip* AtomAnimClip::make(const AtomAnimKind& kind, ClipOptions options)
{
    if (kind.family == ClipFamily::Timed)
        return create<AtomAnimBase>(kind, std::move(options));
    if (kind.family == ClipFamily::Solid)
        return create<AtomAnimSolid>(kind, std::move(options));
    return create<AtomAnimIncSolid>(kind, std::move(options));
}

AtomAnimClip::AtomAnimClip(const AtomAnimKind& kind, ClipOptions options)
    : m_kind(kind)
    , m_setup(std::move(options.setup))
    , m_node(options.node)
    , m_delay(options.delay)
{
    if (m_node)
        m_node->setVisible(false);
}

void AtomAnimClip::dtor()
{
    stop();
    Object::dtor();
}

void AtomAnimClip::play()
{
    stop();
    m_finished = false;
    m_delayTimer.once(m_delay, handler(this, &AtomAnimClip::onDelayOver));
}

void AtomAnimClip::stop()
{
    m_delayTimer.stop();
    m_playing = false;
}

DrawingBase* AtomAnimClip::getNode() const
{
    return m_node && !m_node->isDestroyed() ? m_node.get() : nullptr;
}

void AtomAnimClip::setPaused(bool paused)
{
    if (paused)
        m_delayTimer.pause();
    else
        m_delayTimer.resume();
}

void AtomAnimClip::reportFinish()
{
    if (onFinish && !std::exchange(m_finished, true))
        onFinish(*this);
}

AtomAnimBase::AtomAnimBase(const AtomAnimKind& kind, ClipOptions options)
    : AtomAnimClip(kind, options)
    , m_origVisible(options.origVisible)
{
}

void AtomAnimBase::stop()
{
    if (std::exchange(m_holdsSlot, false) && getNode())
        removeAtomPropEase(*getNode(), m_setup.sequence);
    m_anims.clear();
    AtomAnimClip::stop();
}

void AtomAnimBase::onDelayOver()
{
    DrawingBase* node = getNode();
    if (!node) {
        reportFinish();
        return;
    }
    if (m_origVisible)
        node->setVisible(true);
    m_playing = true;
    m_holdsSlot = node->checkAddProp(m_setup.sequence);

    const PropAnims anims = m_kind.apply(*node, m_setup);
    for (const AnimBase* anim : anims) {
        if (anim)
            m_anims.push_back(anim->value());
    }
    if (AnimBase* first = anims.front()) {
        first->setDebugName(m_kind.type());
        first->setEvent(handler(this, &AtomAnimBase::finshCallBack));
        onStart(*this);
    }
}

void AtomAnimBase::finshCallBack()
{
    if (m_setup.animType == kAnimNormal)
        m_playing = false;
    reportFinish();
}

void AtomAnimBase::setPaused(bool paused)
{
    for (const auto& anim : m_anims) {
        if (const auto value = anim.lock())
            value->setPaused(paused);
    }
    AtomAnimClip::setPaused(paused);
}

void AtomAnimBase::addToTimeMap(double delay, double duration, TimeMap& map)
{
    m_startKey = delay;
    if (getNode() && m_setup.animType == kAnimNormal)
        map.emplace(delay + duration, this);
}

void AtomAnimBase::stopEndedInTimeMap(TimeMap& map) const
{
    while (getNode() && !map.empty() && map.begin()->first <= m_startKey) {
        const Ref<AtomAnimBase> clip = map.extract(map.begin()).mapped();
        if (clip && !clip->isPlaying())
            clip->stop();
    }
}

AtomAnimSolid::AtomAnimSolid(const AtomAnimKind& kind, ClipOptions options)
    : AtomAnimClip(kind, std::move(options))
{
}

void AtomAnimSolid::play()
{
    AtomAnimClip::play();
    m_playing = true;
}

void AtomAnimSolid::onDelayOver()
{
    stop();
    if (DrawingBase* node = getNode())
        m_kind.apply(*node, m_setup);
    reportFinish();
}

void AtomAnimIncSolid::release()
{
    if (DrawingBase* node = getNode())
        removeAtomPropEase(*node, m_setup.sequence);
}

void AtomAnimIncSolid::dtor()
{
    release();
    AtomAnimSolid::dtor();
}

} // namespace gamehall
