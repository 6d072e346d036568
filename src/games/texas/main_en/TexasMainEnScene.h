#pragma once

#include "Rivulon/api/GameScene.h"
#include "games/texas/global/Lobby.h"

namespace gamehall {

class TexasMainEnSceneCtr;

/// The poker lobby, where the user picks a table. Every way out of a room leads through it; Back leads on to
/// the hall.
class TexasMainEnScene : public GameScene, public SettleHost {
public:
    TexasMainEnScene();

    KeyAnswer onKeyDown(int key, int action) override;
    void showSettle(const GameOverSettle& settle) override;

private:
    Ref<TexasMainEnSceneCtr> mCtr;
};

} // namespace gamehall
