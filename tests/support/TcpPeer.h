#pragma once

#include "wire/Packet.h"

#include <string_view>
#include <vector>

namespace gamehall {

/// The other end of a real TCP connection, on a free loopback port and on the test's own thread. It talks to
/// the client that connected last.
class TcpPeer {
public:
    TcpPeer();
    TcpPeer(const TcpPeer&) = delete;
    TcpPeer& operator=(const TcpPeer&) = delete;
    ~TcpPeer();

    int port() const { return m_port; }
    /// Accepts and reads what is waiting; returns whether there was anything. The calls below do so too.
    bool poll();

    int connectionCount();
    bool isConnected();
    /// The packets that have arrived since the last call.
    std::vector<wire::Packet> takePackets();

    void send(const wire::PacketWriter& packet) { sendBytes(packet.bytes()); }
    void sendBytes(std::string_view bytes);
    /// Closes the connection without reading what is waiting.
    void disconnect();
    /// Further attempts to connect are refused.
    void stopListening();

private:
    bool read();

    int m_listener;
    int m_client = -1;
    int m_port = 0;
    int m_connectionCount = 0;
    wire::PacketFramer m_framer;
    std::vector<wire::Packet> m_packets;
};

} // namespace gamehall
