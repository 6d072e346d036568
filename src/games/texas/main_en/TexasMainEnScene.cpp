#include "games/texas/main_en/TexasMainEnScene.h"

#include "Rivulon/api/Director.h"
#include "games/texas/main_en/TexasMainEnSceneCtr.h"
#include "games/texas/main_en/TexasMainEnSceneUI.h"
#include "hall/common/audio/AudioManager.h"

namespace gamehall {

TexasMainEnScene::TexasMainEnScene()
    : mCtr(own<TexasMainEnSceneCtr>())
{
    add<TexasMainEnSceneUI>();
}

KeyAnswer TexasMainEnScene::onKeyDown(int key, int action)
{
    if (key != kBackKey)
        return GameScene::onKeyDown(key, action);
    g_AudioManager->playEffect(AudioConfig::Hall::BACK);
    g_Director->backToHall(getKey());
    return KeyAnswer::Consumed;
}

void TexasMainEnScene::showSettle(const GameOverSettle& settle)
{
    mCtr->onGameOverSettle(settle);
}

} // namespace gamehall
