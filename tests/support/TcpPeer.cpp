#include "support/TcpPeer.h"

#include <array>
#include <cerrno>
#include <stdexcept>
#include <utility>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gamehall {
namespace {

void closeDescriptor(int& descriptor)
{
    if (descriptor >= 0)
        close(std::exchange(descriptor, -1));
}

} // namespace

TcpPeer::TcpPeer()
    : m_listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_listener, generic, size) != 0 || listen(m_listener, SOMAXCONN) != 0
        || getsockname(m_listener, generic, &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    m_port = ntohs(address.sin_port);
}

TcpPeer::~TcpPeer()
{
    closeDescriptor(m_client);
    stopListening();
}

bool TcpPeer::poll()
{
    bool acted = read();
    for (int client = 0; (client = accept(m_listener, nullptr, nullptr)) >= 0; acted = true) {
        closeDescriptor(m_client);
        m_client = client;
        m_framer = {};
        ++m_connectionCount;
        const int on = 1;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        read();
    }
    return acted;
}

bool TcpPeer::read()
{
    bool acted = false;
    for (std::array<char, 16 * 1024> buffer; m_client >= 0; acted = true) {
        const ssize_t size = recv(m_client, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (size < 0 && errno == EAGAIN)
            break;
        if (size <= 0)
            closeDescriptor(m_client);
        else
            m_framer.feed({buffer.data(), static_cast<size_t>(size)});
    }
    while (auto packet = m_framer.next())
        m_packets.push_back(std::move(*packet));
    return acted;
}

int TcpPeer::connectionCount()
{
    poll();
    return m_connectionCount;
}

bool TcpPeer::isConnected()
{
    poll();
    return m_client >= 0;
}

std::vector<wire::Packet> TcpPeer::takePackets()
{
    poll();
    return std::exchange(m_packets, {});
}

void TcpPeer::sendBytes(std::string_view bytes)
{
    poll();
    if (::send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) != std::ssize(bytes))
        throw std::runtime_error("the peer could not send");
}

void TcpPeer::disconnect()
{
    if (m_client < 0)
        poll();
    closeDescriptor(m_client);
}

void TcpPeer::stopListening()
{
    closeDescriptor(m_listener);
}

} // namespace gamehall
