#pragma once

#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/core/Timer.h"
#include "hall/common/php/PHPCMD.h"
#include "hall/common/socket/SocketRequest.h"

namespace gamehall {

/// The client's side of the web API: it builds and signs the requests, shows the server's error messages, and
/// keeps the login alive.
class PHPManager : public Object {
public:
    /// Milliseconds from a hall login, or from the answer to a keep-alive, to the next keep-alive.
    static constexpr int KeepAliveTime = 5 * 60 * 1000;

    PHPManager();

    /// The common fields and the next sequence number, the caller's fields over those, and the signature.
    Json generatePHPPacket(const WebCommand& cmd, const Json& param);
    /// The fields that every request carries.
    Json getPHPJsonTable(const WebCommand& cmd) const;
    /// Shows the message of a reply whose status marks an error.
    void generateErrorInfo(const Json& packetInfo);

    /// Asks for the user's coins, diamonds and phone-credit tickets, without waiting for them.
    void syncMoney();
    /// Asks for the user's data of one game. The loading dialog shows at once unless the options say
    /// otherwise.
    void getGameInfo(int gameId, RequestOptions option = {});

private:
    void startKeepAlive();
    void onKeepAliveRespone(const Json& reply);

    int64_t m_sendSeq = 0;
    Timer m_keepAlive;
};

inline constinit Global<PHPManager> g_PHPManager;

} // namespace gamehall
