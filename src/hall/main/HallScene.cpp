#include "hall/main/HallScene.h"

#include "Rivulon/api/Director.h"
#include "Rivulon/scrj.h"
#include "VeskEngine/core/System.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/event/EventData.h"
#include "hall/common/language/Language.h"
#include "hall/common/native/NativeCMD.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/common/util/UIUtil.h"
#include "hall/gameData/UserInfo.h"
#include "hall/global/GlobalManager.h"
#include "hall/main/HallData.h"
#include "hall/main/HallSceneCtr.h"
#include "hall/main/HallSceneUI.h"

namespace gamehall {
namespace {

/// Lets the key's sound play before the host acts.
constexpr int kHostCommandDelay = 500;

KeyAnswer reopenSocket()
{
    const TVSocket::TryOpenResult result = g_TVSocket->tryOpenSocket();
    if (result == TVSocket::TryOpenResult::AlreadyOpening)
        UIUtil::showToast({.msg = g_Language->get("connecting")});
    return result == TVSocket::TryOpenResult::AlreadyConnected ? KeyAnswer::HandOn : KeyAnswer::Consumed;
}

} // namespace

HallScene::HallScene()
{
    makeGlobal(g_GlobalManager);
    mCtr = own<HallSceneCtr>(*this);
    mUI = add<HallSceneUI>(*this);
}

HallScene* HallScene::running()
{
    return typeOf<HallScene>(g_Director->getRunningScene());
}

HallSceneCtr* HallScene::getCtr() const
{
    return mCtr;
}

HallSceneUI* HallScene::getUI() const
{
    return mUI;
}

void HallScene::run()
{
    mUI->createToolBar();
    refreshUI(g_UserInfo->getRefreshData());
    GameScene::run();
    mCtr->onGameSelected({.id = ModleConfig::Texas});
    // A room that has given the connection up leads here, and the hall did not hear it. The toolbar says so,
    // and Enter opens the connection again, which may lead back to the table.
    if (g_UserInfo->isLogin() && g_TVSocket->hasGivenUp())
        refreshUI({.nick = g_Language->get("network_break")});
}

void HallScene::refreshUI(const HallRefresh& data)
{
    // The login starts before the view is made.
    if (mUI)
        mUI->refreshUI(data);
}

KeyAnswer HallScene::onKeyDown(int key, int)
{
    if (key == kBackKey) {
        g_AudioManager->playEffect(AudioConfig::Hall::BACK);
        onExit();
        return KeyAnswer::Consumed;
    }
    if (key == kEnterKey && !g_TVSocket->isSocketOpen() && g_UserInfo->isLogin())
        return reopenSocket();
    return m_newer && (key == kLeftKey || key == kRightKey) ? KeyAnswer::Consumed : KeyAnswer::HandOn;
}

void HallScene::onExit()
{
    if (System::getPlatform() == kPlatformWin32)
        ToolsUtil::exitGame();
    else
        scheduler().performWithDelayGlobal([] { ToolsUtil::exitGame(); }, kHostCommandDelay);
}

void HallScene::noticeUnBindMenuBackKey()
{
    scheduler().performWithDelayGlobal(
        [] { scrj::callNative(NativeCMD::NoticeUnBindMenuBackKey); }, kHostCommandDelay);
}

} // namespace gamehall
