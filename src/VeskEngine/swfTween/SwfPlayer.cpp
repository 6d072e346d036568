#include "VeskEngine/swfTween/SwfPlayer.h"

#include "VeskEngine/swfTween/DrawingEx2.h"

#include <fmt/format.h>

#include <stdexcept>

namespace gamehall {
namespace {

constexpr double kMillisecondsPerSecond = 1000;

SwfObject* asSwfObject(DrawingBase* drawing)
{
    return dynamic_cast<SwfObject*>(drawing);
}

} // namespace

SwfPlayer::SwfPlayer(SwfInfo swfInfo, std::string imagePath)
    : m_swfInfo(std::move(swfInfo))
    , m_imagePath(std::move(imagePath))
    , m_pinMap(m_swfInfo.imagePinMapName)
{
    Node::setSize(m_swfInfo.width, m_swfInfo.height);
}

void SwfPlayer::dtor()
{
    release();
    Node::dtor();
}

void SwfPlayer::setPinMap(SpriteSheet pinMap)
{
    m_pinMap = std::make_shared<const SpriteSheet>(std::move(pinMap));
}

void SwfPlayer::setFrameEvent(int frame, Callback<void(int frame)> callback)
{
    m_frameCallbacks[frame] = std::move(callback);
}

void SwfPlayer::setNodeCallback(const std::string& nodeName, NodeCallback callback)
{
    m_nodeCallbacks[nodeName] = std::move(callback);
}

void SwfPlayer::play(PlayOptions options)
{
    if (options.frame > 1)
        gotoAndStop(options.frame);
    if (isDestroyed())
        return;
    m_currframe = options.frame;
    m_options = options;
    statrTimer();
    m_depthTypeMap.clear();
    m_playTimes = 0;
}

void SwfPlayer::gotoAndStop(int frame)
{
    if (frame > m_swfInfo.fnum)
        throw std::out_of_range(
            fmt::format("the frame can not be more than the total frame:{}", m_swfInfo.fnum));
    m_currframe = 1;
    // A callback that releases the player or chooses another frame ends the run.
    for (int next = 1; next <= frame && m_currframe == next && !isDestroyed(); ++next)
        onTimer();
}

void SwfPlayer::stop()
{
    stopTimer();
    // The callback may stop the player once more, or play it again.
    if (std::exchange(m_completing, true))
        return;
    m_onComplete();
    m_completing = false;
    if (!m_options.isKeep && !m_animTimer)
        release();
}

void SwfPlayer::statrTimer()
{
    m_animTimer =
        std::make_unique<AnimInt>(kAnimRepeat, 0, 1, kMillisecondsPerSecond / m_swfInfo.fps, m_options.delay);
    m_animTimer->setEvent(handler(this, &SwfPlayer::onTimer));
}

bool SwfPlayer::isNeedRepeat() const
{
    return m_options.repeatCount <= 0 || m_playTimes < m_options.repeatCount;
}

void SwfPlayer::onTimer()
{
    const bool playsOn = m_currframe <= m_swfInfo.fnum || endPass();
    if (!playsOn || m_currframe < 1 || m_currframe > std::ssize(m_swfInfo.frames)) {
        stop();
        return;
    }
    // Moved on first, so that a callback may choose another frame.
    const int frame = m_currframe++;
    for (const SwfOperation& operation : m_swfInfo.frames[frame - 1]) {
        std::visit([this](const auto& step) { apply(step); }, operation);
        if (isDestroyed() || m_currframe != frame + 1)
            return;
    }
    for (const auto& [depth, layer] : m_depthTypeMap)
        setMask(depth, layer);
    if (const auto callback = m_frameCallbacks.find(frame); callback != m_frameCallbacks.end())
        callback->second(frame);
}

bool SwfPlayer::endPass()
{
    ++m_playTimes;
    m_currframe = 1;
    if (isNeedRepeat() || !m_options.isKeep)
        clearStage();
    return isNeedRepeat();
}

void SwfPlayer::clearStage()
{
    m_stageObjects.clear();
    m_depthTypeMap.clear();
    for (const auto& [key, object] : std::exchange(m_spriteMap, {}))
        gamehall::destroy(object);
}

void SwfPlayer::release()
{
    stopTimer();
    clearStage();
    m_currframe = 1;
    m_onComplete = nullptr;
    m_frameCallbacks.clear();
}

void SwfPlayer::apply(const SwfDefine& define)
{
    m_imgMap[define.character] = define.imageIndex;
}

void SwfPlayer::apply(const SwfPlace& place)
{
    if (place.clipDepth > 0 || m_depthTypeMap.contains(place.depth)) {
        placeMask(place);
        return;
    }
    if (place.character != 0 && place.nodeName)
        placeNode(place);
    else if (place.character != 0)
        placeImage(place);

    DrawingBase* object = objectAt(place.depth);
    if (object && place.matrix)
        asSwfObject(object)->setMatrix(*place.matrix);
    if (object && place.color)
        setColorTransform(*object, *place.color);
}

void SwfPlayer::apply(const SwfRemove& remove)
{
    takeOffStage(remove.depth);
    if (const auto layer = m_depthTypeMap.extract(remove.depth)) {
        for (SwfObject* object : objectsUnder(remove.depth, layer.mapped()))
            object->removeMask();
    }
}

void SwfPlayer::placeMask(const SwfPlace& place)
{
    MaskLayer& layer = m_depthTypeMap[place.depth];
    if (place.character != 0)
        layer = {place.character, place.clipDepth};
    layer.matrix = place.matrix;
}

void SwfPlayer::placeNode(const SwfPlace& place)
{
    takeOffStage(place.depth);
    auto* node = create<SwfNode>(place.character, m_pinMap);
    const Ref<DrawingBase> former = std::exchange(m_spriteMap[{place.character, place.depth}], node);
    putOnStage(*node, place.depth);
    if (const auto callback = m_nodeCallbacks.find(*place.nodeName); callback != m_nodeCallbacks.end())
        callback->second(*place.nodeName, node);
    // Only now, so that the owner could move its content over.
    gamehall::destroy(former);
}

void SwfPlayer::placeImage(const SwfPlace& place)
{
    const std::optional<std::string> imageName = imageNameOf(place.character);
    if (!imageName)
        return;
    if (auto* sprite = typeOf<SwfSprite>(objectAt(place.depth))) {
        sprite->changeImg(place.character, m_imagePath, *imageName);
        sprite->setVisible(true);
        return;
    }
    takeOffStage(place.depth);
    putOnStage(*createSprite(place.character, place.depth, *imageName), place.depth);
}

SwfSprite* SwfPlayer::createSprite(int character, int depth, const std::string& imageName)
{
    Ref<DrawingBase>& kept = m_spriteMap[{character, depth}];
    if (auto* sprite = typeOf<SwfSprite>(kept)) {
        // It may have shown another character since it was made.
        sprite->changeImg(character, m_imagePath, imageName);
        return sprite;
    }
    gamehall::destroy(kept);
    auto* sprite = create<SwfSprite>(character, m_imagePath, imageName, m_pinMap);
    kept = sprite;
    return sprite;
}

void SwfPlayer::putOnStage(DrawingBase& object, int depth)
{
    object.setName(fmt::format("n_{}", depth));
    object.setLevel(depth);
    object.setVisible(true);
    addChild(&object);
    m_stageObjects[depth] = &object;
}

void SwfPlayer::takeOffStage(int depth)
{
    if (DrawingBase* object = objectAt(depth)) {
        object->setName("");
        asSwfObject(object)->removeMask();
        removeChild(object);
        object->setVisible(false);
    }
    m_stageObjects.erase(depth);
}

void SwfPlayer::setMask(int depth, const MaskLayer& layer)
{
    if (const std::optional<std::string> imageName = imageNameOf(layer.character)) {
        for (SwfObject* object : objectsUnder(depth, layer))
            object->setMask(m_imagePath, *imageName, layer.matrix);
    }
}

std::vector<SwfObject*> SwfPlayer::objectsUnder(int depth, const MaskLayer& layer) const
{
    std::vector<SwfObject*> objects;
    for (const auto& [objectDepth, object] : m_stageObjects) {
        if (object && objectDepth > depth && objectDepth <= layer.clipDepth)
            objects.push_back(asSwfObject(object));
    }
    return objects;
}

DrawingBase* SwfPlayer::objectAt(int depth) const
{
    const auto found = m_stageObjects.find(depth);
    return found == m_stageObjects.end() ? nullptr : found->second.get();
}

std::optional<std::string> SwfPlayer::imageNameOf(int character) const
{
    const auto index = m_imgMap.find(character);
    if (index == m_imgMap.end())
        return std::nullopt;
    return fmt::format("{}_{}.png", m_swfInfo.imageName, index->second);
}

} // namespace gamehall
