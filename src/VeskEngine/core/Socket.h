#pragma once

#include "VeskEngine/core/Callback.h"
#include "platform/net/SocketClient.h"
#include "wire/Packet.h"

#include <string>
#include <string_view>

namespace gamehall {

/// The header kinds. Only "QE" can be opened.
inline constexpr std::string_view PROTOCOL_TYPE_BUFFER = "BUFFER";
inline constexpr std::string_view PROTOCOL_TYPE_KX9 = "KX9";
inline constexpr std::string_view PROTOCOL_TYPE_KX14 = "KX14";
inline constexpr std::string_view PROTOCOL_TYPE_QE = "QE";
inline constexpr std::string_view PROTOCOL_TYPE_TEXAS = "TEXAS";
inline constexpr std::string_view PROTOCOL_TYPE_VOICE = "VOICE";
inline constexpr std::string_view PROTOCOL_TYPE_KX7 = "KX7";

inline constexpr int kNetworkByteOrder = 1;

/// One named connection of the socket client. A packet is begun here, filled through its wire::PacketWriter
/// and sent by writeEnd(). Destroying the object frees the name and leaves the connection as it is.
class Socket : public Object {
public:
    /// The packet is empty for every event but kSocketRecvPacket.
    using EventCallback = Callback<void(SocketEvent event, wire::PacketReader& packet)>;

    static constexpr int kCloseSync = -1;
    static constexpr int kCloseAsync = 0;

    /// Throws when a live socket has that name.
    Socket(std::string name, std::string_view headerKind, int byteOrder = kNetworkByteOrder);

    void setProtocol(std::string_view headerKind, int byteOrder);
    void setEvent(EventCallback callback) { m_callback = std::move(callback); }
    void setOnEvent(EventCallback callback) { setEvent(std::move(callback)); }

    /// The outcome arrives as an event, after kSocketConnectivity.
    bool open(const std::string& ip, int port);
    /// An asynchronous close first sends what is waiting. Either way an established connection raises
    /// kSocketUserClose in a later frame.
    bool close(int param = kCloseSync);

    /// The "QE" header has no place for a sub-command, a sub-version or a device type.
    wire::PacketWriter writeBegin(int cmd, int ver, int subVer, int deviceType) const;
    wire::PacketWriter writeBegin2(int cmd, int subCmd, int ver, int subVer, int deviceType) const;
    wire::PacketWriter writeBegin3(int cmd, int ver, int gameId) const;
    wire::PacketWriter writeBegin4(int cmd, int ver) const;
    /// False when nothing was sent: the connection is not established, or the packet is too large.
    bool writeEnd(const wire::PacketWriter& packet);
    /// Sends the bytes as they are.
    bool writeBuffer(std::string_view bytes);

    void onSocketEvent(SocketEvent event, wire::PacketReader& packet) { m_callback(event, packet); }

private:
    std::string m_socketType;
    EventCallback m_callback;
};

/// The entry point of the socket client: hands the event to the socket that holds the name, if one does.
void event_socket(const std::string& name, SocketEvent event, wire::Packet packet);

} // namespace gamehall
