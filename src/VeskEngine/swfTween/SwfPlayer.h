#pragma once

#include "VeskEngine/core/Anim.h"
#include "VeskEngine/swfTween/SwfObject.h"

namespace gamehall {

/// Plays a timeline, and is its stage. The object at a depth is the child "n_<depth>", at that level. An
/// operation that refers to a missing object or to an undefined character is passed over.
class SwfPlayer : public Node {
public:
    struct PlayOptions {
        /// Frames count from 1.
        int frame = 1;
        /// Leaves the last frame on the stage, and the callbacks in place, when playing ends.
        bool isKeep = false;
        /// The number of passes; 0 or less plays until stop().
        int repeatCount = 1;
        /// In milliseconds.
        double delay = 0;
    };
    using NodeCallback = Callback<void(const std::string& nodeName, SwfNode* node)>;

    /// `imagePath` goes before every name that is looked up in the sheet.
    explicit SwfPlayer(SwfInfo swfInfo, std::string imagePath = {});

    /// The sheet of the sprites made from now on, in place of the timeline's own.
    void setPinMap(SpriteSheet pinMap);
    void setCompleteEvent(Callback<void()> callback) { m_onComplete = std::move(callback); }
    /// Called after the frame has been applied.
    void setFrameEvent(int frame, Callback<void(int frame)> callback);
    /// Called whenever the node of that name has been made, which is once in each pass.
    void setNodeCallback(const std::string& nodeName, NodeCallback callback);

    void play(PlayOptions options);
    void play() { play({}); }
    /// Applies the frames up to this one at once and leaves the timer alone. Throws std::out_of_range for a
    /// frame beyond the last.
    void gotoAndStop(int frame);
    /// Reports the completion and, unless the player keeps or the callback plays it again, clears the stage.
    void stop();

protected:
    void dtor() override;

private:
    struct MaskLayer {
        int character = 0;
        int clipDepth = 0;
        std::optional<SwfMatrix> matrix;
    };

    void statrTimer();
    void stopTimer() { m_animTimer.reset(); }
    bool isNeedRepeat() const;
    void onTimer();
    /// False when it was the last.
    bool endPass();
    void clearStage();
    void release();

    void apply(const SwfDefine& define);
    void apply(const SwfPlace& place);
    void apply(const SwfRemove& remove);
    void placeMask(const SwfPlace& place);
    void placeNode(const SwfPlace& place);
    void placeImage(const SwfPlace& place);
    SwfSprite* createSprite(int character, int depth, const std::string& imageName);
    void putOnStage(DrawingBase& object, int depth);
    void takeOffStage(int depth);

    void setMask(int depth, const MaskLayer& layer);
    std::vector<SwfObject*> objectsUnder(int depth, const MaskLayer& layer) const;
    DrawingBase* objectAt(int depth) const;
    std::optional<std::string> imageNameOf(int character) const;

    SwfInfo m_swfInfo;
    std::string m_imagePath;
    SwfObject::Sheet m_pinMap;

    /// The image index of each character.
    std::map<int, int> m_imgMap;
    /// All that the player has made, on the stage or waiting to be used again, by character and depth.
    std::map<std::pair<int, int>, Ref<DrawingBase>> m_spriteMap;
    /// These two by depth.
    std::map<int, Ref<DrawingBase>> m_stageObjects;
    std::map<int, MaskLayer> m_depthTypeMap;

    PlayOptions m_options;
    /// The frame that the next tick applies.
    int m_currframe = 1;
    int m_playTimes = 0;
    bool m_completing = false;
    std::unique_ptr<AnimInt> m_animTimer;

    Callback<void()> m_onComplete;
    std::map<int, Callback<void(int frame)>> m_frameCallbacks;
    std::map<std::string, NodeCallback> m_nodeCallbacks;
};

} // namespace gamehall
