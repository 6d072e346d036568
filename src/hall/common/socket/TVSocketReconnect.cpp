#include "hall/common/socket/TVSocketReconnect.h"

#include "Rivulon/ProjectConfig.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/core/System.h"
#include "config/DialogConfig.h"
#include "hall/common/dialog/TVLoadingDialog.h"
#include "hall/common/event/Event.h"
#include "hall/common/native/NativeTerminal.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/socket/TVSocketConfig.h"
#include "hall/gameData/UserInfo.h"
#include "hall/socket/HallSocketCMD.h"
#include "platform/Log.h"

#include <algorithm>

namespace gamehall {
namespace {

constexpr size_t kMaxAttempts = 3;

} // namespace

TVSocketReconnect::TVSocketReconnect(TVSocket& socket)
    : m_socket(socket)
{
    events().registerListener(
        HallSocketCMD::HALL_LOGIN_SUCCESS, this, &TVSocketReconnect::onHallLoginSuccess);
    events().registerListener(g_Event->kSocketConfigChanged, this, &TVSocketReconnect::onSocketConfigChanged);
}

void TVSocketReconnect::start()
{
    if (isStarted()) {
        // The connection of this cycle has ended before the hall login: that attempt has failed too, and the
        // next comes at its time.
        if (m_awaitsLogin && !isSocketConnected()) {
            m_awaitsLogin = false;
            showAttempt();
        }
        return;
    }
    if (!NativeTerminal::isNetWorkAvailable() || !g_UserInfo->isLogin())
        return fail();
    if (m_socket.isOpening() || isSocketConnected())
        return;

    mIpPortList = m_socket.getSocketConfig().getIpPortList();
    if (mIpPortList.empty())
        return logError("TVSocketReconnect: the server list is empty");
    mCurIpPortIndex = m_socket.getSocketConfig().getBestHostIndex();
    m_attempts = 0;
    m_tryTimer.repeat(m_tryInterval, handler(this, &TVSocketReconnect::doReconnect));
    doReconnect();
}

void TVSocketReconnect::doReconnect()
{
    // The relogin that the connection brought has its own time-out.
    if (isSocketConnected())
        return endCycle();
    if (m_attempts >= maxAttempts())
        return stop();
    if (m_socket.isOpening())
        return;
    if (!NativeTerminal::isNetWorkAvailable())
        return stop();

    ++m_attempts;
    showAttempt();
    m_socket.reconnect(mIpPortList[mCurIpPortIndex++ % mIpPortList.size()]);
}

void TVSocketReconnect::showAttempt()
{
    g_DialogManager->closeDialog(DialogConfig::ChcktNetworkTipsDialog);
    g_DialogManager->showDialog(DialogConfig::TVOpenSocketDialog,
        {.msg = fmt::format("正在重连({}/{}次)...", m_attempts, maxAttempts())});
}

size_t TVSocketReconnect::maxAttempts() const
{
    return std::min(mIpPortList.size(), kMaxAttempts);
}

void TVSocketReconnect::stop()
{
    if (!isStarted())
        return;
    if (isSocketConnected()) {
        // A server may accept and hang up at once, so the cycle lasts until the server has taken the login.
        g_DialogManager->closeDialog(DialogConfig::TVOpenSocketDialog);
        m_socket.getSocketConfig().setBestHostIndex(0);
        if (!std::exchange(m_awaitsLogin, true))
            doRelogin();
        return;
    }
    endCycle();
    m_socket.getSocketConfig().requestConfig();
    fail();
}

void TVSocketReconnect::endCycle()
{
    m_tryTimer.stop();
    m_awaitsLogin = false;
    g_DialogManager->closeDialog(DialogConfig::TVOpenSocketDialog);
}

void TVSocketReconnect::fail()
{
    m_socket.onSocketReconnectFailure();
    events().dispatch(g_Event->kSocketReconnectFailure);
    m_socket.closeSocketSync();
}

void TVSocketReconnect::doRelogin()
{
    if (!g_UserInfo->isLogin())
        return logInfo("TVSocketReconnect: nobody to log in again");
    HallLoginRequest login{
        .userId = g_UserInfo->getMid(), .guid = System::getGuid(), .version = g_ProjectConfig->versionName};
    login.plateInfo = toJsonText({{"api", login.api}, {"version", login.version}});
    m_socket.sendMsg(HallSocketCMD::HALL_SEND_LOGIN, login);
}

void TVSocketReconnect::onHallLoginSuccess()
{
    if (isStarted())
        endCycle();
}

void TVSocketReconnect::onSocketConfigChanged()
{
    stop();
    start();
}

bool TVSocketReconnect::isSocketConnected() const
{
    return m_socket.getStatus() == SocketStatus::kSocketStatus_connected;
}

} // namespace gamehall
