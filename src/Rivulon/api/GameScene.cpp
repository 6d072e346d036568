#include "Rivulon/api/GameScene.h"

#include "Rivulon/TVHandler/KeyManager.h"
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
    regainFocus();
}

void GameScene::regainFocus()
{
    if (m_focus == 0 || !g_KeyManager || g_KeyManager->getCurEntry() != 0)
        return;
    // A dialog takes the focus when it shows, and gives it back when it closes.
    if (g_DialogManager && g_DialogManager->getCurDialog())
        return;
    g_KeyManager->setCurEntry(m_focus);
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

KeyAnswer GameScene::handleKey(int key, int action)
{
    if (g_KeyManager && g_KeyManager->getCurEntry() != 0)
        m_focus = g_KeyManager->getCurEntry();
    return onKeyDown(key, action);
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
