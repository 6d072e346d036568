#include "hall/common/socket/TVSocket.h"

#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/native/NativeTerminal.h"
#include "hall/common/socket/TVSocketConfig.h"
#include "hall/common/socket/TVSocketReader.h"
#include "hall/common/socket/TVSocketReconnect.h"
#include "hall/common/socket/TVSocketTimeoutCtr.h"
#include "hall/common/util/UIUtil.h"
#include "platform/Log.h"

#include <stdexcept>

namespace gamehall {

using enum SocketStatus;

TVSocket::TVSocket()
    : TVSocketBase(kSocketName)
{
    setHeartBeatCmd(TVSocketCMD::SERVER_SEND_HEART, TVSocketCMD::SERVER_HEART_RESPONSE);
    setStatus(kSocketStatus_enable);
    mSocketConfig = own<TVSocketConfig>();
    mSocketReconnector = own<TVSocketReconnect>(*this);
    mSocketTimeoutCtr = own<TVSocketTimeoutCtr>(*this);
}

void TVSocket::sendMsg(const WebCommand& cmd, Json data, RequestOptions option)
{
    sendMsg({.cmd = cmd.id(), .data = std::move(data), .action = cmd.action, .option = std::move(option)});
}

void TVSocket::sendMsg(const SocketRequest& request)
{
    mSocketTimeoutCtr->addSocketTimeout(request);
    sendPacket(request);
}

void TVSocket::dropRequests(std::optional<int32_t> cmd)
{
    mSocketTimeoutCtr->dropRequests(cmd);
}

void TVSocket::openTVSocket()
{
    if (m_status == kSocketStatus_connected || isOpening()) {
        logInfo("TVSocket: not opened, it is {}", statusText(getStatus()));
        return;
    }
    const auto server = mSocketConfig->getIpPort();
    if (!server)
        throw std::logic_error("获取服务器ip和port失败");
    openSocket(*server);
    setStatus(kSocketStatus_connecting);
}

TVSocket::TryOpenResult TVSocket::tryOpenSocket()
{
    if (m_status == kSocketStatus_connected)
        return TryOpenResult::AlreadyConnected;
    if (!NativeTerminal::isNetWorkAvailable()) {
        UIUtil::showToast({.msg = g_Language->get("net_erro_tips")});
        return TryOpenResult::Impossible;
    }
    if (isOpening())
        return TryOpenResult::AlreadyOpening;
    if (!mSocketConfig->getIpPort())
        return TryOpenResult::Impossible;
    m_tryFlag = true;
    openTVSocket();
    return TryOpenResult::Started;
}

void TVSocket::tryReconnect()
{
    mSocketReconnector->doRelogin();
}

void TVSocket::closeSocketSync()
{
    setStatus(kSocketStatus_closing);
    TVSocketBase::closeSocketSync();
    setStatus(kSocketStatus_closed);
}

void TVSocket::closeSocketAsync()
{
    setStatus(kSocketStatus_closing);
    TVSocketBase::closeSocketAsync();
}

void TVSocket::closeTest(std::optional<int> periodMs)
{
    closeSocketSync();
    mSocketReconnector->setTryInterval(periodMs.value_or(TVSocketReconnect::kTryInternal));
    startReconnector();
}

bool TVSocket::isOpening() const
{
    return m_status == kSocketStatus_connecting || m_status == kSocketStatus_reconnecting;
}

TVSocketConfig& TVSocket::getSocketConfig() const
{
    return *mSocketConfig;
}

void TVSocket::startReconnector()
{
    if (m_reconnectFlag)
        mSocketReconnector->start();
}

void TVSocket::stopReconnector()
{
    mSocketReconnector->stop();
}

void TVSocket::onOpenSocketTimeOut()
{
    TVSocketBase::onOpenSocketTimeOut();
    setStatus(kSocketStatus_timeout);
}

void TVSocket::onReceivePacket(const ReceivedPacket& packet)
{
    mSocketTimeoutCtr->removeSocketTimeout(packet.cmd);
    TVSocketBase::onReceivePacket(packet);
}

void TVSocket::onSocketConnected()
{
    if (std::exchange(m_tryFlag, false)) {
        UIUtil::showToast({.msg = g_Language->get("connect_success")});
        tryReconnect();
    }
    m_reconnectFlag = true;
    m_unreachable.reset();
    TVSocketBase::onSocketConnected();
    setStatus(kSocketStatus_connected);
    stopReconnector();
}

void TVSocket::onSocketReconnecting()
{
    setStatus(kSocketStatus_reconnecting);
}

void TVSocket::onSocketConnectivity()
{
    setStatus(kSocketStatus_connecting);
}

void TVSocket::onSocketConnectFailed()
{
    // Otherwise only the network dialog tells, and it cannot say where the program looked. Once for each
    // server, for the reconnector tries a lone one again and again.
    if (getServer() && getServer() != m_unreachable) {
        m_unreachable = getServer();
        logNotice("The hall server at {}:{} cannot be reached", m_unreachable->ip, m_unreachable->port);
    }
    TVSocketBase::onSocketConnectFailed();
    setStatus(kSocketStatus_connectfailure);
    startReconnector();
    if (std::exchange(m_tryFlag, false))
        UIUtil::showToast({.msg = g_Language->get("connect_failed")});
}

void TVSocket::onSocketClosed()
{
    TVSocketBase::onSocketClosed();
    setStatus(kSocketStatus_closed);
    startReconnector();
}

void TVSocket::setStatus(SocketStatus status)
{
    const auto previous = std::exchange(m_status, status);
    if (previous == status)
        return;
    logInfo("TVSocket: {}", statusText(status));
    events().dispatch(g_Event->kSocketStateChanged, previous, status);
}

} // namespace gamehall
