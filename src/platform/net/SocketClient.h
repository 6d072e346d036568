#pragma once

#include "wire/Packet.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace gamehall {

enum SocketEvent {
    kSocketConnected,
    kSocketReconnecting,
    /// Connecting has begun.
    kSocketConnectivity,
    kSocketConnectFailed,
    kSocketRecvPacket,
    /// An established connection has ended, whichever side ended it.
    kSocketUserClose,
};

namespace platform {

/// TCP connections, known by name, that carry framed packets. No call blocks, and events are raised only from
/// poll(), never from inside open() or close().
class SocketClient {
public:
    /// The packet is empty for every event but kSocketRecvPacket.
    using Listener = std::function<void(const std::string& name, SocketEvent, wire::Packet)>;
    enum class Close { Now, AfterSending };

    SocketClient();
    ~SocketClient();

    void setListener(Listener listener);

    /// Only the kind "QE" in network byte order (1) can be opened.
    void setProtocol(const std::string& name, std::string_view headerKind, int byteOrder);
    /// Ends an earlier connection of that name. False when the attempt fails at once; the event still
    /// follows.
    bool open(const std::string& name, const std::string& host, int port);
    /// False when there is no connection. An attempt to connect is given up without an event.
    bool close(const std::string& name, Close how = Close::Now);
    /// False when the connection is not established; the bytes are dropped then.
    bool send(const std::string& name, std::string_view bytes);
    /// Ends every connection and forgets the listener and the waiting events.
    void reset();

    /// Reads and writes what it can and raises the waiting events; returns whether anything happened.
    bool poll();
    /// Whether an event waits, a connection is being made, or a reply to what was just sent may be on its
    /// way.
    bool isBusy() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace platform
} // namespace gamehall
