// The whole application against servers that misbehave: a reply that never comes, and connections that end as
// soon as they begin.
#include "hall/common/php/PHPCMD.h"
#include "hall/gameData/DataManager.h"
#include "hall/main/HallData.h"
#include "server/Protocol.h"
#include "support/PlayerFixture.h"
#include "support/TcpPeer.h"

namespace gamehall {
namespace {

constexpr std::string_view kNetworkTip = "The server cannot be reached";
constexpr std::string_view kTimeoutView = "request timeout";

class MisbehavingServer : public PlayerFixture {
protected:
    /// Whether more than one of the connection's dialogs is up: the network dialog, and the loading dialog
    /// with its notice or its time-out view.
    bool showsTwoDialogs()
    {
        const bool loading = shows("Loading") || shows(kTimeoutView) || shows("正在重连");
        return shows(kNetworkTip) && loading;
    }
};

bool isHallConfigReply(const wire::Packet& packet)
{
    if (packet.command != PHPCMD::RESPONSE_PHP_REQUEST_NEW)
        return false;
    wire::PacketReader reader(packet);
    reader.readInt();
    return reader.readInt() == PHPCMD::GET_HALL_CONFIG.subCommand();
}

TEST_F(MisbehavingServer, ARequestThatTimedOutBeforeAReconnectIsSentAgainAfterTheRelogin)
{
    launch({});
    bool ignoresConfig = true;
    practiceServer().setTap([&](wire::Packet& packet) {
        if (ignoresConfig && isHallConfigReply(packet))
            packet = server::packet(server::Reply::Heartbeat).packet();
        return true;
    });
    ASSERT_TRUE(driver().until(16'000, kTimeoutView));
    EXPECT_EQ(dialog(), "TVLoadingDialog");

    driver().wait(14'000);
    ignoresConfig = false;
    practiceServer().dropConnections();
    ASSERT_TRUE(driver().until(5000, [] { return g_DataManager->getHallData().getHallConfigInfo(); }));
    EXPECT_EQ(log.count("TVSocket: sent 0x0116"), 1);
    EXPECT_EQ(log.count("TVSocket: received 0x0202"), 2);
    driver().wait(2000);
    EXPECT_FALSE(shows(kNetworkTip) || shows(kTimeoutView));
    EXPECT_EQ(dialog(), "");
}

TEST_F(MisbehavingServer, ARetryAfterAServerHungUpAtOnceOpensANewConnection)
{
    TcpPeer peer;
    const auto hangUp = [&] {
        peer.disconnect();
        return false;
    };
    launch({.options = {.server = ServerAddress{"127.0.0.1", peer.port()}}});
    ASSERT_TRUE(driver().until(1000, [&] { return hangUp() || shows(kNetworkTip); }));
    driver().until(100, hangUp);
    EXPECT_FALSE(showsTwoDialogs());
    EXPECT_EQ(peer.connectionCount(), 1);

    // The login's time-out view takes the place of the dead end, and offers the retry.
    ASSERT_TRUE(driver().until(16'000, [&] { return hangUp() || shows(kTimeoutView); }));
    EXPECT_FALSE(showsTwoDialogs());
    driver().key("enter");
    ASSERT_TRUE(driver().until(1000, [&] { return hangUp() || peer.connectionCount() == 2; }));
    EXPECT_TRUE(driver().application().isRunning());

    for (int tenth = 0; tenth < 200; ++tenth) {
        driver().until(100, hangUp);
        ASSERT_FALSE(showsTwoDialogs()) << tenth;
    }
    // The new connection has ended as the first did, and the new login has timed out in its turn.
    EXPECT_TRUE(shows(kTimeoutView));
    EXPECT_EQ(peer.connectionCount(), 2);
}

} // namespace
} // namespace gamehall
