#include "server/PracticeServer.h"

#include "wire/Signature.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gamehall::server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

const std::string kHeartbeat = wire::PacketWriter(static_cast<int>(Request::Heartbeat)).bytes();

/// A bare TCP client, which is free to misbehave.
class Client {
public:
    explicit Client(uint16_t port)
        : m_socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        const int on = 1;
        setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client() { reset(); }

    /// Returns what did not fit into the system's buffer; nothing once the connection has ended.
    std::string_view write(std::string_view bytes)
    {
        const ssize_t sent = send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        ended |= sent < 0 && errno != EAGAIN;
        return ended ? "" : bytes.substr(static_cast<size_t>(std::max<ssize_t>(sent, 0)));
    }
    void read()
    {
        std::array<char, 4096> buffer;
        ssize_t size = 0;
        while ((size = recv(m_socket, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0)
            m_framer.feed({buffer.data(), static_cast<size_t>(size)});
        ended |= size == 0 || errno != EAGAIN;
        while (const auto packet = m_framer.next())
            heard.push_back(packet->command);
    }
    /// Ends the connection without the usual goodbye, as a crash does.
    void reset()
    {
        if (m_socket < 0)
            return;
        const linger atOnce{.l_onoff = 1, .l_linger = 0};
        setsockopt(m_socket, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
        close(std::exchange(m_socket, -1));
    }

    std::vector<int> heard;
    bool ended = false;

private:
    int m_socket;
    wire::PacketFramer m_framer;
};

struct OverTcp : testing::Test {
    static constexpr int kFirstMid = 10'001;

    /// Serves, with the game's clock standing still, until the condition holds.
    bool serveUntil(const std::function<bool()>& holds)
    {
        const auto limit = std::chrono::steady_clock::now() + 60s;
        while (!holds() && std::chrono::steady_clock::now() < limit)
            server.poll(0ms);
        return holds();
    }
    void send(Client& client, std::string_view bytes)
    {
        EXPECT_TRUE(serveUntil([&] { return (bytes = client.write(bytes)).empty(); }));
        server.poll(0ms);
    }
    /// The commands of the next so many packets, or of fewer when the connection ends.
    std::vector<int> hear(Client& client, size_t count)
    {
        serveUntil([&] {
            client.read();
            return client.heard.size() >= count || client.ended;
        });
        return std::exchange(client.heard, {});
    }

    static std::string webRequest(int command, Json fields)
    {
        fields["cmd"] = command;
        fields["sig"] = wire::signature(fields);
        wire::PacketWriter request(static_cast<int>(Request::WebApi));
        return request.writeInt(0).writeInt(command).writeInt(0).writeString(fields.dump()).bytes();
    }
    static std::string loginAndEntry()
    {
        wire::PacketWriter entry(static_cast<int>(Request::EnterRoom));
        return webRequest(0x1001, {{"guid", "device"}, {"login_type", 1}})
            + entry.writeInt(kTexasGameId).writeInt(0).writeString("key").bytes();
    }
    bool isOffline() const
    {
        const Table* table = server.hall().tableOf(kFirstMid);
        return table && table->findMember(kFirstMid)->offlineSince;
    }
    /// Every test leaves the server serving.
    void TearDown() override
    {
        send(bystander, kHeartbeat);
        EXPECT_THAT(hear(bystander, 1), ElementsAre(0x600D));
    }

    PracticeServer server{{.hall = {.roomKey = "key", .seed = 1}}};
    Client bystander{server.port()};
    Client client{server.port()};
};

TEST_F(OverTcp, PacketsMayComeInPiecesOrTogether)
{
    for (const char& byte : loginAndEntry())
        send(client, {&byte, 1});
    EXPECT_THAT(hear(client, 3), ElementsAre(0x0039, 0x0202, 0x1007));

    send(client, kHeartbeat + kHeartbeat + kHeartbeat.substr(0, 5));
    EXPECT_THAT(hear(client, 2), ElementsAre(0x600D, 0x600D));
    send(client, kHeartbeat.substr(5));
    EXPECT_THAT(hear(client, 1), ElementsAre(0x600D));
}

TEST_F(OverTcp, TheLargestBodyPassesAndALargerOneEndsTheConnection)
{
    wire::Packet packet{.command = 0x2008, .body = std::string(wire::kMaxBodySize, 'x')};
    send(client, loginAndEntry() + packet.bytes());
    EXPECT_EQ(hear(client, 4).back(), 0x600D);

    packet.body += 'x';
    send(client, packet.bytes().substr(0, wire::kHeaderSize));
    EXPECT_THAT(hear(client, 1), ElementsAre());
    EXPECT_TRUE(client.ended && isOffline());
}

TEST_F(OverTcp, ARefusalGoesOutBeforeTheCloseAndWhatFollowsItIsIgnored)
{
    wire::PacketWriter relogin(static_cast<int>(Request::Relogin));
    relogin.writeInt(1).writeInt64(0).writeString("{}").writeString("nobody");
    send(client, kHeartbeat + relogin.bytes() + loginAndEntry());
    EXPECT_THAT(hear(client, 3), ElementsAre(0x600D, 0x0043));
    EXPECT_TRUE(client.ended);
    EXPECT_FALSE(server.hall().accounts().find(kFirstMid));
}

TEST_F(OverTcp, APeerThatCrashesInMidPacketWithAnswersUnderWayKeepsItsSeat)
{
    send(client, loginAndEntry());
    hear(client, 3);
    // Not served in between, so that the server writes into a connection that has gone.
    client.write(kHeartbeat + kHeartbeat + kHeartbeat.substr(0, 7));
    client.reset();
    EXPECT_TRUE(serveUntil([&] { return isOffline(); }));
}

TEST_F(OverTcp, APeerThatAsksButNeverReadsIsDropped)
{
    send(client, loginAndEntry());
    // Each is answered with a snapshot of the table, some thirty times its size.
    wire::PacketWriter entry(static_cast<int>(Request::EnterRoom));
    entry.writeInt(kTexasGameId).writeInt(0).writeString("key");
    std::string requests;
    for (int i = 0; i < 100; ++i)
        requests += entry.bytes();
    EXPECT_TRUE(serveUntil([&] {
        send(client, requests);
        return isOffline();
    }));
}

TEST_F(OverTcp, ATakenPortIsReportedWithItsAddress)
{
    EXPECT_THAT([&] { PracticeServer({.port = server.port()}); },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot listen on 127.0.0.1:")));
}

} // namespace
} // namespace gamehall::server
