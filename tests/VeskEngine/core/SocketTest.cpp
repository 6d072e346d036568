#include "VeskEngine/core/Socket.h"

#include "support/EngineFixture.h"
#include "support/TcpPeer.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Sockets : EngineFixture {
    Sockets()
    {
        socket->setEvent([this](SocketEvent event, wire::PacketReader& packet) {
            m_heard.push_back(event);
            if (event == kSocketRecvPacket)
                onPacket(packet);
        });
    }

    /// The events since the last call.
    std::vector<SocketEvent> heard()
    {
        settle();
        return std::exchange(m_heard, {});
    }

    void connect()
    {
        socket->open("127.0.0.1", peer.port());
        EXPECT_THAT(m_heard, IsEmpty());
        EXPECT_THAT(heard(), ElementsAre(kSocketConnectivity, kSocketConnected));
    }

    TcpPeer peer;
    Ref<Socket> socket = create<Socket>("A", PROTOCOL_TYPE_QE);
    Callback<void(wire::PacketReader&)> onPacket;
    std::vector<SocketEvent> m_heard;
};

TEST_F(Sockets, CarryPacketsBothWaysHoweverTheyAreCut)
{
    connect();
    EXPECT_TRUE(socket->writeEnd(socket->writeBegin3(0x38, 2, 801).writeByte('x')));
    EXPECT_THAT(peer.takePackets(), ElementsAre(wire::Packet{0x38, 2, 801, "x"}));

    std::string texts;
    onPacket = [&](wire::PacketReader& packet) { texts += packet.readString(); };
    const std::string bytes = wire::PacketWriter(1).writeString("ab").bytes();
    peer.sendBytes(bytes + bytes + bytes.substr(0, 14));
    settle();
    EXPECT_EQ(texts, "abab");
    peer.sendBytes(bytes.substr(14));
    settle();
    EXPECT_EQ(texts, "ababab");
}

TEST_F(Sockets, EveryEndOfAConnectionRaisesOneClosedEvent)
{
    const std::function<void()> ends[] = {
        [&] { socket->close(); },
        [&] { socket->close(Socket::kCloseAsync); },
        [&] { peer.disconnect(); },
        [&] { peer.sendBytes(std::string(wire::kHeaderSize, '\x7F')); },
        [&] {
            peer.sendBytes("cut");
            peer.disconnect();
        },
        [&] {
            socket->writeBuffer(std::string(6 * wire::kMaxBodySize, 'x'));
            peer.disconnect();
        },
    };
    for (const auto& end : ends) {
        connect();
        peer.poll();
        end();
        EXPECT_THAT(m_heard, IsEmpty());
        EXPECT_THAT(heard(), ElementsAre(kSocketUserClose)) << &end - ends;
        EXPECT_FALSE(socket->close());
        EXPECT_FALSE(socket->writeBuffer("late"));
        EXPECT_THAT(heard(), IsEmpty());
    }
}

TEST_F(Sockets, AnAsynchronousCloseSendsWhatIsWaiting)
{
    connect();
    for (int count = 0; count < 7; ++count)
        socket->writeEnd(socket->writeBegin4(1, 1).writeString(std::string(1'000'000, 'x')));
    socket->close(Socket::kCloseAsync);
    while (peer.isConnected())
        settle();
    EXPECT_EQ(peer.takePackets().size(), 7U);
}

TEST_F(Sockets, APeerThatNeverReadsIsGivenUpWithoutBlocking)
{
    connect();
    for (int count = 0; count < 100 && socket->writeBuffer(std::string(wire::kMaxBodySize, 'x'));)
        ++count;
    EXPECT_THAT(heard(), ElementsAre(kSocketUserClose));
}

TEST_F(Sockets, ClosingInsideAnEventDropsThePacketsBehindIt)
{
    connect();
    onPacket = [&] { socket->open("localhost", peer.port()); };
    peer.sendBytes(wire::PacketWriter(1).bytes() + wire::PacketWriter(2).bytes());
    EXPECT_THAT(
        heard(), ElementsAre(kSocketRecvPacket, kSocketUserClose, kSocketConnectivity, kSocketConnected));
}

TEST_F(Sockets, WhatCannotBeOpenedFailsWithAnEvent)
{
    peer.stopListening();
    socket->open("127.0.0.1", peer.port());
    EXPECT_THAT(heard(), ElementsAre(kSocketConnectivity, kSocketConnectFailed));

    EXPECT_FALSE(socket->open("127.0.0.1", 70'000));
    EXPECT_THAT(heard(), ElementsAre(kSocketConnectFailed));

    socket->setProtocol(PROTOCOL_TYPE_KX9, kNetworkByteOrder);
    EXPECT_FALSE(socket->open("127.0.0.1", peer.port()));
    EXPECT_THAT(heard(), ElementsAre(kSocketConnectFailed));
    EXPECT_EQ(log.count("KX9"), 1);
}

TEST_F(Sockets, ANameBelongsToOneLiveSocket)
{
    EXPECT_THAT([] { create<Socket>("A", PROTOCOL_TYPE_QE); },
        testing::ThrowsMessage<std::logic_error>("Already have a A socket"));
    connect();
    socket->destroy();
    peer.send(wire::PacketWriter(1));
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_TRUE(create<Socket>("A", PROTOCOL_TYPE_QE)->writeBuffer("still open"));
}

} // namespace
} // namespace gamehall
