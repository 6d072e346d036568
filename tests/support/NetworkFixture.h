#pragma once

#include "VeskEngine/core/EventDispatcher.h"
#include "hall/common/socket/TVSocket.h"
#include "support/HallFixture.h"
#include "support/TcpPeer.h"

#include <memory>
#include <string>
#include <vector>

namespace gamehall {

/// A started hall whose server is the test itself, at the other end of a loopback connection.
class NetworkFixture : public HallFixture {
protected:
    NetworkFixture();

    /// restartHall(), and the hall's reader and writer, which the hall scene would bring.
    void restartNetwork(Options options = {});
    /// Puts the real host in place of the scripted one until the next restart, for HTTP and downloads.
    void useLinuxHost();

    void connect();
    /// Makes the user count as logged in, without a word to the server.
    void logIn(int mid = 1);

    /// The packets that the server has got since the last call.
    std::vector<wire::Packet> sent();
    /// Sends the hall a packet and lets it be handled.
    void receive(int32_t cmd, const std::string& body = {});
    void receiveWebReply(const WebCommand& cmd, const Json& reply);

    /// Collects what the event carries from now on.
    template <class Content>
    std::shared_ptr<std::vector<Content>> listenTo(const EventId<Content>& event)
    {
        auto heard = std::make_shared<std::vector<Content>>();
        events().registerListener(
            event, g_TVSocket.get(), [heard](const Content& content) { heard->push_back(content); });
        return heard;
    }

    /// Whether the loading dialog is up.
    static bool isLoading();
    /// The bytes that the hexadecimal digits spell; blanks are skipped.
    static std::string bytes(std::string_view hex);

    TcpPeer peer;

private:
    std::unique_ptr<platform::Host> m_scriptedHost;
};

} // namespace gamehall
