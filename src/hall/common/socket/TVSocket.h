#pragma once

#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/core/Runtime.h"
#include "hall/common/php/PHPCMD.h"
#include "hall/common/socket/SocketStatus.h"
#include "hall/common/socket/TVSocketBase.h"

namespace gamehall {

class TVSocketConfig;
class TVSocketReconnect;
class TVSocketTimeoutCtr;

/// The one connection to the hall server, which carries the hall's packets, the games' and the web API. It
/// keeps the connection's status and owns the server list, the reconnector and the request time-outs.
/// Replies are heard on the event bus, under their ReplyId or WebCommand.
class TVSocket : public TVSocketBase {
public:
    enum class TryOpenResult { AlreadyConnected = 1, AlreadyOpening = -1, Started = -2, Impossible = 0 };

    static constexpr std::string_view kSocketName = "TVSocket__";

    /// Picks a server, but does not connect.
    TVSocket();

    /// Sends a packet, whatever the status, and waits for its reply as the options say.
    template <class Request>
    void sendMsg(
        const RequestId<Request>& cmd, std::type_identity_t<Request> data = {}, RequestOptions option = {})
    {
        sendMsg({.cmd = cmd.id(),
            .data = describeRecord(data),
            .body = RequestBody(std::make_shared<Request>(std::move(data))),
            .option = std::move(option)});
    }
    /// Calls the web API with the fields of the object `data`.
    void sendMsg(const WebCommand& cmd, Json data = {}, RequestOptions option = {});
    void sendMsg(const SocketRequest& request);
    /// Ends the waits for the command's replies, or for all replies, without a time-out view and without
    /// calling back.
    void dropRequests(std::optional<int32_t> cmd = {});

    /// Short for the event bus's own operations, with a ReplyId or a WebCommand.
    template <class... Reply, class T, class Function>
    static void addListener(const EventId<Reply...>& cmd, T* object, Function function)
    {
        events().registerListener(cmd, object, std::move(function));
    }
    static void removeListener(const EventKey& cmd, const Object* object)
    {
        events().unregister(cmd, object);
    }
    static void removeAllListener(const Object* object) { events().unRegisterAllEventByTarget(object); }

    /// Connects to the current server behind the socket-open dialog, unless connected or connecting.
    void openTVSocket();
    /// The same at the user's wish: a toast tells the outcome, and a success logs the user in again.
    TryOpenResult tryOpenSocket();
    /// Sends the hall relogin.
    void tryReconnect();
    void closeSocketSync() override;
    void closeSocketAsync() override;
    /// Drops the connection and reconnects with this period between the attempts, to try the reconnector out.
    void closeTest(std::optional<int> periodMs = {});

    SocketStatus getStatus() const { return *m_status; }
    bool isOpening() const;
    TVSocketConfig& getSocketConfig() const;

    /// Does nothing from a failed cycle until the next connection.
    void startReconnector();
    void stopReconnector();
    void onSocketReconnectFailure() { m_reconnectFlag = false; }
    /// A reconnect cycle has failed, and nothing has connected or begun to since.
    bool hasGivenUp() const
    {
        return !m_reconnectFlag && !isOpening() && m_status != SocketStatus::kSocketStatus_connected;
    }

protected:
    void onOpenSocketTimeOut() override;
    void onReceivePacket(const ReceivedPacket& packet) override;
    void onSocketConnected() override;
    void onSocketReconnecting() override;
    void onSocketConnectivity() override;
    void onSocketConnectFailed() override;
    void onSocketClosed() override;

private:
    void setStatus(SocketStatus status);

    std::optional<SocketStatus> m_status;
    /// The server that the terminal was last told could not be reached, until a connection comes up.
    std::optional<ServerAddress> m_unreachable;
    bool m_tryFlag = false;
    bool m_reconnectFlag = true;
    Ref<TVSocketConfig> mSocketConfig;
    Ref<TVSocketReconnect> mSocketReconnector;
    Ref<TVSocketTimeoutCtr> mSocketTimeoutCtr;
};

inline constinit Global<TVSocket> g_TVSocket;

} // namespace gamehall
