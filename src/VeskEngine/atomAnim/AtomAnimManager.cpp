#include "VeskEngine/atomAnim/AtomAnimManager.h"

#include "VeskEngine/atomAnim/AtomAnimLoader.h"
#include "VeskEngine/atomAnim/AtomAnimUtils.h"
#include "VeskEngine/core/Runtime.h"

namespace gamehall {
namespace {

constexpr double kStartDelay = 200;

constinit Global<AtomAnimManager> g_AtomAnimManager;

} // namespace

AtomAnimManager& AtomAnimManager::getInstance()
{
    return makeGlobal(g_AtomAnimManager);
}

void AtomAnimManager::releaseInstance()
{
    releaseGlobal(g_AtomAnimManager);
}

AtomAnimNode* AtomAnimManager::playAnim(const std::string& scrPath, const PlayAnimOptions& options)
{
    if (AtomAnimUtils::checkPath(scrPath) == AtomAnimUtils::ATOM_ANIM_PATH_ERROR)
        return nullptr;
    AtomAnimNode* node = AtomAnimLoader::loadFile(scrPath, AtomAnimUtils::getClassName(scrPath));
    if (!node)
        return nullptr;
    node->setAutoRelease(options.autoRelease);
    if (options.position)
        node->setPos(*options.position);
    node->setPendingStart(AtomAnimUtils::delayCall(kStartDelay, handler(node, [node] {
        node->setPendingStart(nullptr);
        node->play();
    })));
    node->addTo(options.parent);
    return node;
}

} // namespace gamehall
