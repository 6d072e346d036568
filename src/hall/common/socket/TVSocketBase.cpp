#include "hall/common/socket/TVSocketBase.h"

#include "Rivulon/ui/dialog/DialogManager.h"
#include "config/DialogConfig.h"
#include "config/ServerList.h"
#include "hall/common/dialog/TVLoadingDialog.h"
#include "hall/common/language/Language.h"
#include "hall/common/php/PHPManager.h"
#include "hall/common/socket/TVSocketReader.h"
#include "hall/common/socket/TVSocketWriter.h"
#include "platform/Log.h"

#include <algorithm>

namespace gamehall {
namespace {

constexpr int kPacketVersion = 1;
constexpr int kPacketGameId = 1;
constexpr double kOpenTimeout = 3'000;
/// The system would wait minutes for a server that never answers, and the reconnector's next attempt with it.
constexpr double kConnectLimit = 12'000;
/// The part of the heartbeat's period within which the server has to send something.
constexpr double kHeartBeatPatience = 0.75;

template <class Link>
void addToChain(std::vector<Ref<Link>>& chain, Link& link)
{
    std::erase(chain, nullptr);
    if (std::ranges::find(chain, &link, &Ref<Link>::get) == chain.end())
        chain.insert(chain.begin(), &link);
}

void logPacket(std::string_view verb, int32_t cmd, const Json& content)
{
    logInfo("TVSocket: {} 0x{:04x} {}", verb, cmd, content.is_null() ? "" : toJsonText(content));
}

} // namespace

TVSocketBase::TVSocketBase(std::string_view name)
    : m_socket(own<Socket>(std::string(name), PROTOCOL_TYPE_QE, kNetworkByteOrder))
{
    m_socket->setEvent(handler(this, &TVSocketBase::onSocketEvent));
}

void TVSocketBase::onSocketEvent(SocketEvent event, wire::PacketReader& packet)
{
    switch (event) {
    case kSocketConnected:
        return onSocketConnected();
    case kSocketReconnecting:
        return onSocketReconnecting();
    case kSocketConnectivity:
        return onSocketConnectivity();
    case kSocketConnectFailed:
        return onSocketConnectFailed();
    case kSocketRecvPacket:
        return receive(packet);
    case kSocketUserClose:
        return onSocketClosed();
    }
}

void TVSocketBase::openSocket(const ServerAddress& server, bool loading)
{
    if (m_isSocketOpen)
        return;
    m_server = server;
    m_socket->open(server.ip, server.port);
    m_connectLimit.once(kConnectLimit, handler(this, &TVSocketBase::abandonOpen));
    if (!loading)
        return;
    m_awaitsOpen = true;
    m_openTimeout.once(kOpenTimeout, handler(this, &TVSocketBase::onOpenSocketTimeOut));
    g_DialogManager->closeDialog(DialogConfig::ChcktNetworkTipsDialog);
    g_DialogManager->showDialog(
        DialogConfig::TVOpenSocketDialog, {.msg = g_Language->get("openning_connect")});
}

void TVSocketBase::abandonOpen()
{
    m_socket->close();
    onSocketConnectFailed();
}

void TVSocketBase::endOpenWait()
{
    m_connectLimit.stop();
    m_openTimeout.stop();
    if (std::exchange(m_awaitsOpen, false))
        g_DialogManager->closeDialog(DialogConfig::TVOpenSocketDialog);
}

void TVSocketBase::reconnect(const ServerAddress& server)
{
    closeSocketSync();
    openSocket(server, false);
}

void TVSocketBase::closeSocketSync()
{
    stopHeartBeat();
    m_connectLimit.stop();
    m_socket->close(Socket::kCloseSync);
    m_isSocketOpen = false;
}

void TVSocketBase::closeSocketAsync()
{
    stopHeartBeat();
    m_connectLimit.stop();
    m_socket->close(Socket::kCloseAsync);
}

void TVSocketBase::onOpenSocketTimeOut()
{
    g_DialogManager->closeDialog(DialogConfig::TVOpenSocketDialog);
    onSocketClosed();
}

void TVSocketBase::onSocketConnected()
{
    m_isSocketOpen = true;
    // The server is there after all.
    g_DialogManager->closeDialog(DialogConfig::ChcktNetworkTipsDialog);
    endOpenWait();
    startHeartBeat();
}

void TVSocketBase::onSocketConnectFailed()
{
    m_isSocketOpen = false;
    endOpenWait();
}

void TVSocketBase::onSocketClosed()
{
    m_isSocketOpen = false;
}

void TVSocketBase::setHeartBeatCmd(RequestId<> cmd, ReplyId<> response)
{
    m_heartBeat = HeartBeat{cmd, response};
}

void TVSocketBase::startHeartBeat()
{
    if (!m_heartBeat)
        return;
    stopHeartBeat();
    m_heartBeatAnim.repeat(m_heartBeatInterval, handler(this, &TVSocketBase::onHeartBeat));
}

void TVSocketBase::stopHeartBeat()
{
    m_heartBeatAnim.stop();
    m_timeOutAnim.stop();
}

void TVSocketBase::onHeartBeat()
{
    writePacket(m_heartBeat->cmd.id(), nullptr);
    m_timeOutAnim.once(m_heartBeatInterval * kHeartBeatPatience, handler(this, &TVSocketBase::onTimeout));
}

void TVSocketBase::onTimeout()
{
    // The engine reports the end of the connection, and that brings the reconnector in.
    closeSocketSync();
}

void TVSocketBase::addSocketReader(TVSocketReader& reader)
{
    addToChain(m_socketReaders, reader);
}

void TVSocketBase::addSocketWriter(TVSocketWriter& writer)
{
    addToChain(m_socketWriters, writer);
}

void TVSocketBase::removeSocketReader(const TVSocketReader& reader)
{
    std::erase(m_socketReaders, &reader);
}

void TVSocketBase::removeSocketWriter(const TVSocketWriter& writer)
{
    std::erase(m_socketWriters, &writer);
}

bool TVSocketBase::checkWriteCMD(int32_t cmd) const
{
    return std::ranges::any_of(
        m_socketWriters, [&](auto& writer) { return writer && writer->checkCMD(cmd); });
}

void TVSocketBase::sendPacket(const SocketRequest& request)
{
    if (request.body) {
        writePacket(request.cmd, &*request.body);
    } else {
        const WebCommand command(request.cmd - PHPCMD::PHP_CMD_CONSTANT, request.action);
        const RequestBody envelope(
            std::make_shared<Json>(g_PHPManager->generatePHPPacket(command, request.data)));
        writePacket(PHPCMD::SEND_PHP_REQUEST_NEW, &envelope);
    }
    logPacket("sent", request.cmd, request.data);
}

void TVSocketBase::writePacket(int32_t cmd, const RequestBody* body)
{
    wire::PacketWriter packet = m_socket->writeBegin3(cmd, kPacketVersion, kPacketGameId);
    for (const auto& writer : m_socketWriters) {
        if (body && writer && writer->writePacket(packet, cmd, *body))
            break;
    }
    m_socket->writeEnd(packet);
}

ReceivedPacket TVSocketBase::readPacket(wire::PacketReader& packet) const
{
    const int32_t cmd = packet.command();
    for (const auto& reader : m_socketReaders) {
        if (auto received = reader ? reader->readPacket(packet, cmd) : std::nullopt)
            return std::move(*received);
    }
    return {.cmd = cmd, .dispatch = [cmd] { events().dispatch(ReplyId<>(cmd)); }};
}

void TVSocketBase::receive(wire::PacketReader& packet)
{
    m_timeOutAnim.stop();
    const ReceivedPacket received = readPacket(packet);
    if (!m_heartBeat || received.cmd != m_heartBeat->response.id()) {
        logPacket("received", received.cmd, received.content);
        g_PHPManager->generateErrorInfo(received.content);
    }
    onReceivePacket(received);
}

void TVSocketBase::onReceivePacket(const ReceivedPacket& packet)
{
    packet.dispatch();
}

} // namespace gamehall
