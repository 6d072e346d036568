#include "server/PracticeServer.h"

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>

namespace gamehall::server {

using asio::ip::tcp;
using namespace std::chrono_literals;

class PracticeServer::Network final : public Hall::Transport {
public:
    explicit Network(Options options);

    uint16_t port() const { return m_acceptor.local_endpoint().port(); }
    const Hall& hall() const { return m_hall; }
    bool poll(Millis now);
    void run();
    void dropConnections();
    void setTap(std::function<bool(wire::Packet&)> tap) { m_tap = std::move(tap); }
    void sendToAll(std::string_view bytes);

    void send(ConnectionId connection, const wire::PacketWriter& packet) override;
    void close(ConnectionId connection) override;

private:
    struct Peer {
        ConnectionId id;
        tcp::socket socket;
        wire::PacketFramer framer;
        std::array<char, 4096> incoming{};
        std::string writing;
        std::string waiting;
        /// It takes nothing more, and ends once what waits has gone out.
        bool ending = false;
    };
    using PeerPtr = std::shared_ptr<Peer>;

    /// A peer that leaves this much unread is not reading at all.
    static constexpr size_t kMaxBacklog = 4 * wire::kMaxBodySize;
    /// A closed connection stays until its last write ends, which a peer that has stopped reading would put
    /// off.
    static constexpr unsigned kStuckWriteMs = 60'000;

    void accept();
    void read(const PeerPtr& peer);
    void enqueue(const PeerPtr& peer, std::string_view bytes);
    void write(const PeerPtr& peer);
    void drop(const PeerPtr& peer);

    asio::io_context m_io{1};
    tcp::acceptor m_acceptor{m_io};
    asio::steady_timer m_acceptPause{m_io};
    std::map<ConnectionId, PeerPtr> m_peers;
    ConnectionId m_lastId = 0;
    /// Tells the time before a packet is handled; empty while the caller of poll() keeps the clock.
    std::function<Millis()> m_clock;
    std::function<bool(wire::Packet&)> m_tap;
    Hall m_hall;
};

PracticeServer::Network::Network(Options options)
    : m_hall(*this, std::move(options.hall))
{
    try {
        const tcp::endpoint endpoint =
            *tcp::resolver(m_io).resolve(options.host, std::to_string(options.port));
        m_acceptor = tcp::acceptor(m_io, endpoint);
    } catch (const std::system_error& error) {
        throw std::runtime_error(
            fmt::format("cannot listen on {}:{}: {}", options.host, options.port, error.code().message()));
    }
    accept();
}

void PracticeServer::Network::accept()
{
    m_acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
        if (error) {
            // Most likely out of file descriptors, which trying again at once would not cure.
            m_acceptPause.expires_after(100ms);
            m_acceptPause.async_wait([this](std::error_code) { accept(); });
            return;
        }
        socket.set_option(tcp::no_delay(true), error);
        setsockopt(
            socket.native_handle(), IPPROTO_TCP, TCP_USER_TIMEOUT, &kStuckWriteMs, sizeof kStuckWriteMs);
        const auto peer = std::make_shared<Peer>(++m_lastId, std::move(socket));
        m_peers.emplace(peer->id, peer);
        if (m_clock)
            m_hall.advanceTo(m_clock());
        m_hall.connected(peer->id);
        read(peer);
        accept();
    });
}

void PracticeServer::Network::read(const PeerPtr& peer)
{
    peer->socket.async_read_some(
        asio::buffer(peer->incoming), [this, peer](std::error_code error, size_t size) {
            if (m_clock)
                m_hall.advanceTo(m_clock());
            peer->framer.feed({peer->incoming.data(), size});
            while (auto packet = peer->framer.next())
                m_hall.received(peer->id, wire::PacketReader(std::move(*packet)));
            if (error || peer->framer.broken())
                drop(peer);
            else if (m_peers.contains(peer->id))
                read(peer);
        });
}

void PracticeServer::Network::send(ConnectionId connection, const wire::PacketWriter& packet)
{
    const PeerPtr& peer = m_peers.at(connection);
    if (peer->ending)
        return;
    wire::Packet outgoing = packet.packet();
    peer->ending = m_tap && !m_tap(outgoing);
    enqueue(peer, outgoing.bytes());
}

void PracticeServer::Network::sendToAll(std::string_view bytes)
{
    for (const auto& [id, peer] : m_peers)
        enqueue(peer, bytes);
}

void PracticeServer::Network::enqueue(const PeerPtr& peer, std::string_view bytes)
{
    peer->waiting += bytes;
    // The Hall is in the middle of something; it hears of the end when the pending read fails.
    if (std::error_code ignored; peer->waiting.size() > kMaxBacklog)
        peer->socket.close(ignored);
    else if (peer->writing.empty())
        write(peer);
}

void PracticeServer::Network::write(const PeerPtr& peer)
{
    peer->writing = std::exchange(peer->waiting, {});
    if (peer->writing.empty()) {
        if (std::error_code ignored; peer->ending)
            peer->socket.close(ignored);
        return;
    }
    asio::async_write(peer->socket, asio::buffer(peer->writing), [this, peer](std::error_code error, size_t) {
        if (error)
            drop(peer);
        else
            write(peer);
    });
}

void PracticeServer::Network::close(ConnectionId connection)
{
    const PeerPtr peer = m_peers.extract(connection).mapped();
    peer->ending = true;
    if (peer->writing.empty())
        write(peer);
}

void PracticeServer::Network::drop(const PeerPtr& peer)
{
    std::error_code ignored;
    peer->socket.close(ignored);
    m_hall.disconnected(peer->id);
    m_peers.erase(peer->id);
}

void PracticeServer::Network::dropConnections()
{
    while (!m_peers.empty())
        drop(PeerPtr(m_peers.begin()->second));
}

bool PracticeServer::Network::poll(Millis now)
{
    m_hall.advanceTo(now);
    return m_io.poll() > 0;
}

void PracticeServer::Network::run()
{
    m_clock = [start = std::chrono::steady_clock::now()] {
        return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now() - start);
    };
    asio::signal_set signals(m_io, SIGINT, SIGTERM);
    signals.async_wait([this](std::error_code, int) { m_io.stop(); });

    while (!m_io.stopped()) {
        m_hall.advanceTo(m_clock());
        const auto next = m_hall.nextStepAt();
        m_io.run_one_for(next ? std::max(*next - m_clock(), 1ms) : 1h);
    }
}

PracticeServer::PracticeServer(Options options)
    : m_network(std::make_unique<Network>(std::move(options)))
{
}

PracticeServer::~PracticeServer() = default;

uint16_t PracticeServer::port() const
{
    return m_network->port();
}

const Hall& PracticeServer::hall() const
{
    return m_network->hall();
}

bool PracticeServer::poll(Millis now)
{
    return m_network->poll(now);
}

void PracticeServer::run()
{
    m_network->run();
}

void PracticeServer::dropConnections()
{
    m_network->dropConnections();
}

void PracticeServer::setTap(std::function<bool(wire::Packet&)> tap)
{
    m_network->setTap(std::move(tap));
}

void PracticeServer::sendToAll(std::string_view bytes)
{
    m_network->sendToAll(bytes);
}

} // namespace gamehall::server
