#include "VeskEngine/atomAnim/AtomAnimNode.h"

#include "VeskEngine/atomAnim/AtomAnimUtils.h"

#include <algorithm>

namespace gamehall {

void AtomAnimNode::dtor()
{
    releaseClips();
    Node::dtor();
}

void AtomAnimNode::play()
{
    if (m_playing)
        stop();
    m_playing = true;
    if (m_clips.empty()) {
        finish();
        return;
    }
    m_finished = false;
    const Clips played = playPairs();
    m_unfinishedClips = played.size();
    for (AtomAnimClip* clip : played) {
        clip->onStart = handler(this, &AtomAnimNode::onClipStart);
        clip->onFinish = handler(this, &AtomAnimNode::onClipFinish);
        clip->play();
    }
    if (m_paused)
        pause();
}

void AtomAnimNode::stop()
{
    m_playing = false;
    m_paused = false;
    std::ranges::for_each(animPairs(), &AtomAnimClip::stop);
}

void AtomAnimNode::pause()
{
    m_paused = true;
    if (m_playing)
        std::ranges::for_each(animPairs(), &AtomAnimClip::pause);
}

void AtomAnimNode::resume()
{
    m_paused = false;
    if (m_playing)
        std::ranges::for_each(animPairs(), &AtomAnimClip::resume);
}

void AtomAnimNode::onClipStart(const AtomAnimClip& clip)
{
    setParentVisible(*clip.getNode(), true);
}

void AtomAnimNode::onClipFinish(const AtomAnimClip& clip)
{
    hideNode(clip.getNode());
    if (m_unfinishedClips > 0 && --m_unfinishedClips == 0)
        finish();
}

void AtomAnimNode::setParentVisible(const DrawingBase& node, bool visible)
{
    for (DrawingBase* group = node.getParent(); group && group != this; group = group->getParent()) {
        if (getNodeInfo(*group).origVisible)
            group->setVisible(visible);
    }
}

bool AtomAnimNode::getChildrenVisible(const DrawingBase& node)
{
    return std::ranges::any_of(node.getChildren(), &DrawingBase::getVisible);
}

void AtomAnimNode::hideNode(DrawingBase* node)
{
    for (; node && node != this; node = node->getParent()) {
        if (isNodePlaying(*node) || getChildrenVisible(*node))
            return;
        node->setVisible(false);
    }
}

void AtomAnimNode::finish()
{
    if (std::exchange(m_finished, true))
        return;
    const Callback<void()> onFinish = m_onFinish;
    if (m_autoRelease)
        release();
    onFinish();
}

void AtomAnimNode::release()
{
    releaseClips();
    removeFromParent();
}

void AtomAnimNode::releaseClips()
{
    m_pendingStart.reset();
    stop();
    std::ranges::for_each(animPairs(), &Object::destroy);
    m_clips.clear();
    m_resourceMap.clear();
}

void AtomAnimNode::addAnim(AtomAnimClip& clip, bool autoPlay)
{
    adopt(clip);
    m_clips.push_back({&clip, autoPlay});
    if (const auto id = clip.getNode() ? getNodeInfo(*clip.getNode()).resourceId : std::nullopt)
        m_resourceMap[*id].emplace_back(&clip);
}

void AtomAnimNode::removeAnim(const AtomAnimClip& clip)
{
    std::erase_if(m_clips, [&](const Entry& entry) { return entry.clip == &clip; });
}

AtomAnimClip* AtomAnimNode::getAnim(int index) const
{
    return index >= 1 && index <= getAnimNum() ? m_clips[index - 1].clip.get() : nullptr;
}

AtomAnimNode::Clips AtomAnimNode::getAnimByName(const std::string& resourceId) const
{
    const auto filed = m_resourceMap.find(resourceId);
    if (filed == m_resourceMap.end())
        return {};
    Clips found(filed->second.begin(), filed->second.end());
    std::erase(found, nullptr);
    return found;
}

AtomAnimNode::Clips AtomAnimNode::animPairs() const
{
    return clips(false);
}

AtomAnimNode::Clips AtomAnimNode::playPairs() const
{
    return clips(true);
}

AtomAnimNode::Clips AtomAnimNode::clips(bool autoPlayedOnly) const
{
    Clips found;
    for (const auto& [clip, autoPlay] : m_clips) {
        if (clip && (autoPlay || !autoPlayedOnly))
            found.push_back(clip);
    }
    return found;
}

AtomAnimNode::NodeInfo AtomAnimNode::getNodeInfo(const DrawingBase& node) const
{
    const auto found = m_nodeInfo.find(node.getID());
    return found == m_nodeInfo.end() ? NodeInfo{} : found->second;
}

DrawingBase* AtomAnimNode::findNodeByName(std::string_view path) const
{
    DrawingBase* found = nullptr;
    for (const std::string& name : AtomAnimUtils::mysplit(path, ".")) {
        found = found ? found->getChildByName(name) : getChildByName(name);
        if (!found)
            break;
    }
    return found;
}

bool AtomAnimNode::isNodePlaying(const DrawingBase& node) const
{
    const std::optional<std::string> id = getNodeInfo(node).resourceId;
    return id && std::ranges::any_of(getAnimByName(*id), &AtomAnimClip::isPlaying);
}

} // namespace gamehall
