#pragma once

#include "VeskEngine/core/Object.h"
#include "VeskEngine/core/Timer.h"
#include "config/ServerList.h"

#include <optional>
#include <vector>

namespace gamehall {

class TVSocket;

/// Brings a lost connection back. A cycle tries up to three servers of the list and ends with the hall login
/// that answers its relogin, or with `kSocketReconnectFailure` and the request for a fresh list, which starts
/// another cycle. A connection that ends before the hall login counts as a failed attempt. One that ends
/// within a period after the server answered its relogin makes the next cycle wait a period before its first
/// attempt, and the third such cycle in a row fails at once.
class TVSocketReconnect : public Object {
public:
    /// Milliseconds between two attempts.
    static constexpr int kTryInternal = 15'000;

    explicit TVSocketReconnect(TVSocket& socket);

    /// Fails at once without a network or without a logged-in user. During a cycle, tells it that its
    /// connection has ended.
    void start();
    /// With the socket connected, sends the relogin and leaves the cycle to wait for the hall login; else
    /// ends a running cycle as a failure.
    void stop();
    void doRelogin();

    bool isStarted() const { return m_tryTimer.isRunning(); }
    void setTryInterval(int milliseconds) { m_tryInterval = milliseconds; }

private:
    void doReconnect();
    bool followsShortSession() const;
    void showAttempt();
    size_t maxAttempts() const;
    void endCycle();
    /// Ends the cycle as one whose servers have all failed.
    void giveUp();
    void fail();
    void onReloginGivenUp();
    void onHallLoginSuccess();
    void onSocketConfigChanged();
    bool isSocketConnected() const;

    TVSocket& m_socket;
    std::vector<ServerAddress> mIpPortList;
    size_t mCurIpPortIndex = 0;
    size_t m_attempts = 0;
    /// The cycle's connection is up and its relogin sent.
    bool m_awaitsLogin = false;
    int m_tryInterval = kTryInternal;
    bool m_reloginSent = false;
    /// When the server last answered a relogin, on the clock of the platform.
    std::optional<int64_t> m_lastRelogin;
    /// The cycles in a row whose hall login did not last a period.
    size_t m_shortSessions = 0;
    Timer m_tryTimer;
};

} // namespace gamehall
