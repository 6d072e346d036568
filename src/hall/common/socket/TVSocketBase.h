#pragma once

#include "VeskEngine/core/Socket.h"
#include "VeskEngine/core/Timer.h"
#include "config/ServerList.h"
#include "hall/common/socket/SocketCommand.h"
#include "hall/common/socket/SocketRequest.h"

#include <optional>
#include <string_view>
#include <vector>

namespace gamehall {

namespace wire {
class PacketReader;
class PacketWriter;
} // namespace wire
class Socket;
class TVSocketReader;
class TVSocketWriter;
struct ReceivedPacket;

/// An engine socket with a time-out for opening, a heartbeat, and chains of writers and readers between
/// records and packets. What happens to the connection is reported to the overridable handlers.
class TVSocketBase : public Object {
public:
    explicit TVSocketBase(std::string_view name);

    /// Does nothing while the socket is open. With `loading` the socket-open dialog shows and a time-out
    /// runs.
    void openSocket(const ServerAddress& server, bool loading = true);
    /// Closes at once and opens again, without dialog and time-out.
    void reconnect(const ServerAddress& server);
    virtual void closeSocketSync();
    /// The socket counts as open until the engine reports the close.
    virtual void closeSocketAsync();
    bool isSocketOpen() const { return m_isSocketOpen; }
    /// The server of the last open, if there was one.
    const std::optional<ServerAddress>& getServer() const { return m_server; }

    /// Both take effect with the next connection. Without a command there is no heartbeat.
    void setHeartBeatCmd(RequestId<> cmd, ReplyId<> response);
    void setHeartBeatInterval(int milliseconds) { m_heartBeatInterval = milliseconds; }

    /// The newest is asked first, and none is added twice. A destroyed one leaves by itself.
    void addSocketReader(TVSocketReader& reader);
    void addSocketWriter(TVSocketWriter& writer);
    void removeSocketReader(const TVSocketReader& reader);
    void removeSocketWriter(const TVSocketWriter& writer);
    bool checkWriteCMD(int32_t cmd) const;

protected:
    /// Wraps a web API request into its envelope. A command that no writer knows goes out without a body.
    void sendPacket(const SocketRequest& request);

    virtual void onOpenSocketTimeOut();
    /// The server has not answered a heartbeat.
    virtual void onTimeout();
    virtual void onReceivePacket(const ReceivedPacket& packet);
    virtual void onSocketConnected();
    virtual void onSocketReconnecting() {}
    virtual void onSocketConnectivity() {}
    virtual void onSocketConnectFailed();
    virtual void onSocketClosed();

private:
    struct HeartBeat {
        RequestId<> cmd;
        ReplyId<> response;
    };

    void onSocketEvent(SocketEvent event, wire::PacketReader& packet);
    void abandonOpen();
    void endOpenWait();
    void startHeartBeat();
    void stopHeartBeat();
    void onHeartBeat();
    void writePacket(int32_t cmd, const RequestBody* body);
    ReceivedPacket readPacket(wire::PacketReader& packet) const;
    void receive(wire::PacketReader& packet);

    static constexpr int kDefaultHeartBeatInterval = 15'000;

    Ref<Socket> m_socket;
    std::optional<ServerAddress> m_server;
    bool m_isSocketOpen = false;
    /// Outlasts the open time-out, until the attempt has an outcome.
    bool m_awaitsOpen = false;
    Timer m_openTimeout;
    Timer m_connectLimit;

    std::optional<HeartBeat> m_heartBeat;
    int m_heartBeatInterval = kDefaultHeartBeatInterval;
    Timer m_heartBeatAnim;
    Timer m_timeOutAnim;

    std::vector<Ref<TVSocketReader>> m_socketReaders;
    std::vector<Ref<TVSocketWriter>> m_socketWriters;
};

} // namespace gamehall
