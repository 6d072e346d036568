#include "Rivulon/api/Director.h"

#include "platform/Log.h"

#include <algorithm>
#include <stdexcept>

namespace gamehall {
namespace {

auto hasKey(SceneKey key)
{
    return [key](const SceneKey& other) { return other == key; };
}

} // namespace

void Director::runWithScene(const SceneConfig& config)
{
    GameScene* scene = checkStack(config);
    if (scene && scene == getRunningScene())
        return;
    const bool isNew = !scene;
    if (isNew)
        scene = makeScene(config);
    // Read only now: the constructor may have changed the stack.
    GameScene* previous = getRunningScene();
    if (previous)
        previous->stop();
    if (isNew)
        scene->m_lastScenesList = historyAfter(previous);
    pushScene(*scene);
    doSceneRun(scene);
}

void Director::replaceScene(const SceneConfig& config)
{
    replaceStack(config, historyAfter(getRunningScene()));
}

// The configuration is taken by value: the caller's may live in one of the scenes that are about to end.
void Director::replaceStack(SceneConfig config, History history)
{
    clearScenes();
    GameScene* scene = makeScene(config);
    scene->m_lastScenesList = std::move(history);
    pushScene(*scene);
    doSceneRun(scene);
}

bool Director::popScene(bool isDoRun)
{
    GameScene* top = getRunningScene();
    if (!top)
        return false;
    std::erase_if(m_scenesStack, [top](const Ref<GameScene>& scene) { return !scene || scene == top; });
    top->destroy();
    if (isDoRun)
        doSceneRun(getRunningScene());
    return true;
}

void Director::popToRootScene()
{
    while (getRunningScene() && !isRootScenes(getRunningScene()))
        popScene();
    logInfo("is Root");
}

void Director::clearScenes()
{
    while (popScene(false)) {}
}

void Director::backToHall(SceneKey scene)
{
    if (isRootScenes(scene) && m_hallScene)
        replaceScene(*m_hallScene);
    else
        popToRootScene();
}

void Director::backToLastScene()
{
    const GameScene* running = getRunningScene();
    if (!running || running->m_lastScenesList.empty())
        return;
    History history = running->m_lastScenesList;
    const SceneConfig last = history.back();
    history.pop_back();
    if (checkStack(last))
        popScene();
    else
        replaceStack(last, std::move(history));
}

void Director::backToLastScene(const SceneConfig& config)
{
    const SceneKey key = config;
    if (checkStack(key)) {
        while (checkStack(key) && !isRunningScene(key))
            popScene();
        return;
    }
    const GameScene* running = getRunningScene();
    History history = running ? running->m_lastScenesList : History();
    const auto found = std::ranges::find_if(history, hasKey(key));
    if (found == history.end()) {
        std::string message = "所要返回的场景不在之前操作的队列中: \n";
        for (const SceneConfig& step : history)
            message += fmt::format("{}\n", step.path);
        throw std::logic_error(message);
    }
    history.erase(found);
    replaceStack(config, std::move(history));
}

void Director::fixBackList(std::vector<SceneConfig> list)
{
    if (GameScene* running = getRunningScene(); running && !running->m_lastScenesList.empty())
        running->m_lastScenesList = std::move(list);
}

GameScene* Director::getRunningScene() const
{
    // A scene that was destroyed behind the director's back has left the stack.
    const auto top = std::find_if(m_scenesStack.rbegin(), m_scenesStack.rend(),
        [](const Ref<GameScene>& scene) { return scene.get() != nullptr; });
    return top == m_scenesStack.rend() ? nullptr : top->get();
}

bool Director::isRunningScene(SceneKey scene) const
{
    const GameScene* running = getRunningScene();
    return running && running->getKey() == scene;
}

bool Director::isRootScenes(SceneKey scene) const
{
    return isRootScenes(checkStack(scene));
}

bool Director::isRootScenes(const GameScene* scene) const
{
    return scene && scene == getRunningScene()
        && std::ranges::all_of(
            m_scenesStack, [scene](const Ref<GameScene>& other) { return !other || other == scene; });
}

GameScene* Director::checkStack(SceneKey scene) const
{
    const auto found = std::ranges::find_if(
        m_scenesStack, [scene](const Ref<GameScene>& other) { return other && other->getKey() == scene; });
    return found == m_scenesStack.end() ? nullptr : found->get();
}

GameScene* Director::makeScene(const SceneConfig& config)
{
    const SceneKey key = config;
    GameScene* scene = config.m_make(*m_registry.find(key.path));
    scene->m_key = key;
    return scene;
}

Director::History Director::historyAfter(const GameScene* previous) const
{
    if (!previous)
        return {};
    History history = previous->m_lastScenesList;
    history.push_back(m_plainConfigs.at(previous->getKey().path));
    return history;
}

void Director::pushScene(GameScene& scene)
{
    std::erase(m_scenesStack, &scene);
    m_scenesStack.emplace_back(&scene);
}

void Director::doSceneRun(GameScene* scene)
{
    if (!scene || scene->isDestroyed())
        return;
    scene->run();
    // A run() may have replaced its own scene, and the new one has been announced by now.
    if (!scene->isDestroyed())
        m_onSceneRun(scene);
}

} // namespace gamehall
