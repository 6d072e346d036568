#include "Rivulon/api/GameScene.h"

#include "Rivulon/api/Director.h"
#include "Rivulon/ui/dialog/DialogManager.h"

namespace gamehall {

GameScene::GameScene()
{
    setFillParent(true, true);
    addToRoot();
}

void GameScene::run()
{
    m_isRunning = true;
    setVisible(true);
}

void GameScene::stop()
{
    m_isRunning = false;
    setVisible(false);
}

KeyAnswer GameScene::onKeyDown(int, int)
{
    return KeyAnswer::HandOn;
}

std::vector<SceneKey> GameScene::getLastScenes() const
{
    return {m_lastScenesList.begin(), m_lastScenesList.end()};
}

void GameScene::onBtnClick2()
{
    g_Director->backToLastScene();
}

void GameScene::dtor()
{
    // Clearing the loading dialog calls back into open requests, which the controller must no longer hear.
    destroyOwned();
    if (g_DialogManager)
        g_DialogManager->clearDialogWithScene(this);
    Node::dtor();
}

} // namespace gamehall
