#pragma once

#include "VeskEngine/atomAnim/AtomAnimClip.h"
#include "VeskEngine/core/Anim.h"
#include "VeskEngine/ui/Node.h"

namespace gamehall {

/// The root of an atom animation. It plays its clips together, shows each node from the start of its first
/// clip to the end of its last, and finishes when every clip that it started has.
class AtomAnimNode : public Node {
public:
    /// What a table says about one of its nodes.
    struct NodeInfo {
        /// By which clips name the node.
        std::optional<std::string> resourceId;
        /// Whether the node may be shown while its clips play.
        bool origVisible = false;
    };
    using Clips = std::vector<AtomAnimClip*>;

    void play();
    void stop();
    /// Before play(), it holds the clips from their beginning.
    void pause();
    void resume();
    bool isPlaying() const { return m_playing; }
    bool isPause() const { return m_paused; }

    /// Called at the finish. With auto release, which is the default, the node is gone by then.
    void setEvent(Callback<void()> callback) { m_onFinish = std::move(callback); }
    void setAutoRelease(bool autoRelease = true) { m_autoRelease = autoRelease; }
    bool isAutoRelease() const { return m_autoRelease; }
    /// Acts once in a play.
    void finish();
    /// Destroys the clips and, when it has a parent, the node.
    void release();
    /// Keeps a timer that release() cancels.
    void setPendingStart(std::unique_ptr<AnimBase> timer) { m_pendingStart = std::move(timer); }

    /// Takes the clip over. Without `autoPlay` it is stopped, paused and destroyed with the others, but not
    /// played.
    void addAnim(AtomAnimClip& clip, bool autoPlay = true);
    /// The clip stays filed under its node's id, and lives as long as this node.
    void removeAnim(const AtomAnimClip& clip);
    /// Counted from 1.
    AtomAnimClip* getAnim(int index) const;
    int getAnimNum() const { return static_cast<int>(m_clips.size()); }
    Clips getAnimByName(const std::string& resourceId) const;
    /// All the clips, and those that play() plays.
    Clips animPairs() const;
    Clips playPairs() const;

    void setNodeInfo(const DrawingBase& node, NodeInfo info) { m_nodeInfo[node.getID()] = std::move(info); }
    NodeInfo getNodeInfo(const DrawingBase& node) const;
    /// Follows child names joined by ".", beginning with a child of this node.
    DrawingBase* findNodeByName(std::string_view path) const;
    bool isNodePlaying(const DrawingBase& node) const;

    /// Shows or hides those of the node's groups that may be shown at all.
    void setParentVisible(const DrawingBase& node, bool visible);
    static bool getChildrenVisible(const DrawingBase& node);
    /// Hides the node and then its groups, up to the first that plays or has a visible child.
    void hideNode(DrawingBase* node);

protected:
    void dtor() override;

private:
    struct Entry {
        Ref<AtomAnimClip> clip;
        bool autoPlay = true;
    };

    Clips clips(bool autoPlayedOnly) const;
    void onClipStart(const AtomAnimClip& clip);
    void onClipFinish(const AtomAnimClip& clip);
    void releaseClips();

    std::vector<Entry> m_clips;
    std::map<std::string, std::vector<Ref<AtomAnimClip>>> m_resourceMap;
    std::map<DrawingId, NodeInfo> m_nodeInfo;
    std::unique_ptr<AnimBase> m_pendingStart;
    Callback<void()> m_onFinish;

    size_t m_unfinishedClips = 0;
    bool m_autoRelease = true;
    bool m_playing = false;
    bool m_paused = false;
    bool m_finished = false;
};

} // namespace gamehall
