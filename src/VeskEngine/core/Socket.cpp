#include "VeskEngine/core/Socket.h"

#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/core/WeakTable.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <stdexcept>

namespace gamehall {
namespace {

constexpr int kNoGame = 0;

constinit Global<WeakTable<std::string, Socket>> s_sockets;

platform::SocketClient& client()
{
    return platform::current().sockets();
}

} // namespace

Socket::Socket(std::string name, std::string_view headerKind, int byteOrder)
    : m_socketType(std::move(name))
{
    if (makeGlobal(s_sockets).find(m_socketType))
        throw std::logic_error("Already have a " + m_socketType + " socket");
    s_sockets->set(m_socketType, this);
    setProtocol(headerKind, byteOrder);
}

void Socket::setProtocol(std::string_view headerKind, int byteOrder)
{
    client().setProtocol(m_socketType, headerKind, byteOrder);
}

bool Socket::open(const std::string& ip, int port)
{
    return client().open(m_socketType, ip, port);
}

bool Socket::close(int param)
{
    using Close = platform::SocketClient::Close;
    return client().close(m_socketType, param == kCloseAsync ? Close::AfterSending : Close::Now);
}

wire::PacketWriter Socket::writeBegin(int cmd, int ver, int, int) const
{
    return writeBegin4(cmd, ver);
}

wire::PacketWriter Socket::writeBegin2(int cmd, int, int ver, int, int) const
{
    return writeBegin4(cmd, ver);
}

wire::PacketWriter Socket::writeBegin3(int cmd, int ver, int gameId) const
{
    return wire::PacketWriter(cmd, ver, gameId);
}

wire::PacketWriter Socket::writeBegin4(int cmd, int ver) const
{
    return writeBegin3(cmd, ver, kNoGame);
}

bool Socket::writeEnd(const wire::PacketWriter& packet)
{
    if (packet.packet().body.size() <= wire::kMaxBodySize)
        return writeBuffer(packet.bytes());
    logError("socket {}: packet {:#x} is too large to send", m_socketType, packet.packet().command);
    return false;
}

bool Socket::writeBuffer(std::string_view bytes)
{
    return client().send(m_socketType, bytes);
}

void event_socket(const std::string& name, SocketEvent event, wire::Packet packet)
{
    if (Socket* socket = makeGlobal(s_sockets).find(name)) {
        wire::PacketReader reader(std::move(packet));
        socket->onSocketEvent(event, reader);
    }
}

} // namespace gamehall
