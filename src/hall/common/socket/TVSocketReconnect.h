#pragma once

#include "VeskEngine/core/Object.h"
#include "VeskEngine/core/Timer.h"
#include "config/ServerList.h"

#include <vector>

namespace gamehall {

class TVSocket;

/// Brings a lost connection back. A cycle tries up to three servers of the list and ends with the hall
/// relogin, or with `kSocketReconnectFailure` and the request for a fresh list, which starts another cycle.
class TVSocketReconnect : public Object {
public:
    /// Milliseconds between two attempts.
    static constexpr int kTryInternal = 15'000;

    explicit TVSocketReconnect(TVSocket& socket);

    /// Fails at once without a network, without a logged-in user, or when the server keeps hanging up.
    void start();
    /// Ends a running cycle: as a success when the socket is connected, else as a failure.
    void stop();
    void doRelogin();

    bool isStarted() const { return m_tryTimer.isRunning(); }
    void setTryInterval(int milliseconds) { m_tryInterval = milliseconds; }

private:
    void doReconnect();
    void fail();
    void onHallLoginSuccess();
    void onSocketConfigChanged();
    bool isSocketConnected() const;

    TVSocket& m_socket;
    std::vector<ServerAddress> mIpPortList;
    size_t mCurIpPortIndex = 0;
    size_t m_attempts = 0;
    /// The cycles in a row whose connection has not brought a hall login.
    size_t m_unansweredRelogins = 0;
    int m_tryInterval = kTryInternal;
    Timer m_tryTimer;
};

} // namespace gamehall
