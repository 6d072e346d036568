#pragma once

#include "Rivulon/api/GameScene.h"
#include "games/texas/config/Scenes.h"

namespace gamehall {

class TexasRoomSceneCtr;
class TexasRoomView;

/// The screen of one poker table. It makes its controller, and with it the room model, before its view.
class TexasRoomScene : public GameScene {
public:
    explicit TexasRoomScene(TexasRoomSceneData data);

    /// Enters the table, or rejoins it.
    void run() override;
    KeyAnswer onKeyDown(int key, int action) override;
    bool isGameRoom() const override { return true; }
    void giveUp() override;

    TexasRoomSceneCtr* getCtr() const;
    TexasRoomView* getUI() const;

protected:
    void ctor() override;
    virtual TexasRoomView* createUI();

private:
    Ref<TexasRoomSceneCtr> mCtr;
    Ref<TexasRoomView> mUI;
    TexasRoomSceneData mServerLoginData;
};

} // namespace gamehall
