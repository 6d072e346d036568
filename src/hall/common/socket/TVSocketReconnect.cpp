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
    if (isStarted())
        return;
    if (!NativeTerminal::isNetWorkAvailable() || !g_UserInfo->isLogin())
        return fail();
    if (m_socket.isOpening() || isSocketConnected())
        return;
    // Every connection ends its cycle, so a server that accepts and hangs up would be called without pause.
    if (m_unansweredRelogins >= kMaxAttempts)
        return fail();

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
    const size_t maxAttempts = std::min(mIpPortList.size(), kMaxAttempts);
    if (m_attempts >= maxAttempts)
        return stop();
    if (m_socket.isOpening())
        return;
    if (isSocketConnected() || !NativeTerminal::isNetWorkAvailable())
        return stop();

    ++m_attempts;
    g_DialogManager->showDialog(DialogConfig::TVOpenSocketDialog,
        {.msg = fmt::format("正在重连({}/{}次)...", m_attempts, maxAttempts)});
    m_socket.reconnect(mIpPortList[mCurIpPortIndex++ % mIpPortList.size()]);
}

void TVSocketReconnect::stop()
{
    if (!isStarted())
        return;
    m_tryTimer.stop();
    g_DialogManager->closeDialog(DialogConfig::TVOpenSocketDialog);
    if (isSocketConnected()) {
        m_socket.getSocketConfig().setBestHostIndex(0);
        ++m_unansweredRelogins;
        doRelogin();
    } else {
        m_socket.getSocketConfig().requestConfig();
        fail();
    }
}

void TVSocketReconnect::fail()
{
    m_unansweredRelogins = 0;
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
    m_unansweredRelogins = 0;
    stop();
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
