#include "games/texas/room/TexasRoomScene.h"

#include "games/texas/room/TexasRoomSceneCtr.h"
#include "games/texas/room/TexasRoomSceneUI.h"

namespace gamehall {

TexasRoomScene::TexasRoomScene(TexasRoomSceneData data)
    : mServerLoginData(data)
{
}

void TexasRoomScene::ctor()
{
    GameScene::ctor();
    mCtr = own<TexasRoomSceneCtr>(this);
    mUI = createUI();
    addChild(mUI);
}

TexasRoomView* TexasRoomScene::createUI()
{
    return create<TexasRoomSceneUI>(this);
}

void TexasRoomScene::run()
{
    GameScene::run();
    const TexasRoomSceneData data = std::exchange(mServerLoginData, {});
    if (!data.login || !mCtr->tryReconnect(*data.login))
        mCtr->onRequestEnterRoom(data.level);
}

KeyAnswer TexasRoomScene::onKeyDown(int key, int)
{
    if (key == kBackKey)
        mUI->onKeyDownBack();
    else if (key == kMenuKey)
        mUI->onShowRoomMenu();
    else
        return KeyAnswer::HandOn;
    return KeyAnswer::Consumed;
}

void TexasRoomScene::giveUp()
{
    mCtr->onSendLogout();
}

TexasRoomSceneCtr* TexasRoomScene::getCtr() const
{
    return mCtr;
}

TexasRoomView* TexasRoomScene::getUI() const
{
    return mUI;
}

} // namespace gamehall
