#include "hall/common/socket/TVSocketReconnect.h"

#include "Rivulon/ProjectConfig.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/core/System.h"
#include "config/DialogConfig.h"
#include "hall/common/dialog/TVLoadingDialog.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/native/NativeTerminal.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/socket/TVSocketConfig.h"
#include "hall/gameData/UserInfo.h"
#include "hall/socket/HallSocketCMD.h"
#include "platform/Log.h"
#include "platform/Platform.h"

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
    // Asked first: a user whom the server has logged out, from another device or by refusing the relogin, is
    // not brought back, for the login flow would log a new guest in on the next connection.
    if (!NativeTerminal::isNetWorkAvailable() || !g_UserInfo->isLogin()) {
        if (isStarted())
            endCycle();
        return fail();
    }
    if (isStarted()) {
        // The connection of this cycle has ended before the hall login: that attempt has failed too, and the
        // next comes at its time.
        if (m_awaitsLogin && !isSocketConnected()) {
            m_awaitsLogin = false;
            showAttempt();
        }
        return;
    }
    if (m_socket.isOpening() || isSocketConnected())
        return;

    mIpPortList = m_socket.getSocketConfig().getIpPortList();
    if (mIpPortList.empty())
        return logError("TVSocketReconnect: the server list is empty");
    mCurIpPortIndex = m_socket.getSocketConfig().getBestHostIndex();
    m_attempts = 0;
    // After a server that took the relogin and hung up within a period, the first attempt waits like any
    // other, and a few such sessions in a row fail as a cycle does.
    const bool afterShortSession = followsShortSession();
    m_shortSessions = afterShortSession ? m_shortSessions + 1 : 0;
    if (m_shortSessions >= kMaxAttempts)
        return giveUp();
    m_tryTimer.repeat(m_tryInterval, handler(this, &TVSocketReconnect::doReconnect));
    if (afterShortSession)
        showAttempt();
    else
        doReconnect();
}

void TVSocketReconnect::doReconnect()
{
    // The connection is up and its relogin waits for the answer; the relogin's own loading dialog, and its
    // time-out view, which lets the user retry or give up, stay.
    if (isSocketConnected()) {
        m_tryTimer.stop();
        m_awaitsLogin = false;
        return;
    }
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

bool TVSocketReconnect::followsShortSession() const
{
    return m_lastRelogin && platform::current().clock().nowMs() - *m_lastRelogin < m_tryInterval;
}

void TVSocketReconnect::showAttempt()
{
    g_DialogManager->closeDialog(DialogConfig::ChcktNetworkTipsDialog);
    g_DialogManager->showDialog(DialogConfig::TVOpenSocketDialog,
        {.msg = g_Language->format("reconnect_attempt", std::max<size_t>(m_attempts, 1), maxAttempts())});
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
    giveUp();
}

void TVSocketReconnect::giveUp()
{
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
    // A relogin that still waits would bring its time-out view over the network dialog, and a retry there
    // would connect again.
    m_socket.dropRequests(HallSocketCMD::HALL_SEND_LOGIN.id());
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
    // An earlier relogin went out on a connection that has ended.
    m_socket.dropRequests(HallSocketCMD::HALL_SEND_LOGIN.id());
    m_reloginSent = true;
    // Given up, it leaves the user without a hall login, and so without a way on but the network dialog.
    m_socket.sendMsg(HallSocketCMD::HALL_SEND_LOGIN, login,
        {.onBackClick = handler(this, &TVSocketReconnect::onReloginGivenUp)});
}

void TVSocketReconnect::onReloginGivenUp()
{
    if (isStarted())
        endCycle();
    fail();
}

void TVSocketReconnect::onHallLoginSuccess()
{
    if (std::exchange(m_reloginSent, false))
        m_lastRelogin = platform::current().clock().nowMs();
    if (isStarted())
        endCycle();
}

void TVSocketReconnect::onSocketConfigChanged()
{
    // New servers, with nothing against them yet.
    m_lastRelogin.reset();
    stop();
    start();
}

bool TVSocketReconnect::isSocketConnected() const
{
    return m_socket.getStatus() == SocketStatus::kSocketStatus_connected;
}

} // namespace gamehall
