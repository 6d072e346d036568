#include "platform/net/SocketClient.h"

#include "platform/Log.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <map>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace gamehall::platform {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr size_t kReadSize = 16 * 1024;
// Keeps a flooding peer from holding up the frame.
constexpr int kMaxStepsPerPoll = 64;
// A peer that leaves this much unread is taken for dead.
constexpr size_t kMaxUnsent = 8 * wire::kMaxBodySize;
// How long, in real time, a virtual clock waits for a connection and for a reply.
constexpr auto kConnectPatience = 2s;
constexpr auto kReplyPatience = 25ms;

struct Event {
    std::string name;
    SocketEvent kind;
    wire::Packet packet;
};

/// One attempt to connect and the connection that comes of it. Pending operations keep it alive.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::io_context& context, std::deque<Event>& events, std::string name)
        : m_events(events)
        , m_name(std::move(name))
        , m_resolver(context)
        , m_socket(context)
    {
    }

    bool isEnded() const { return m_state == State::Ended; }
    bool isBusy() const { return !isEnded() && SteadyClock::now() < m_busyUntil; }

    void open(const std::string& host, uint16_t port)
    {
        raise(kSocketConnectivity);
        m_busyUntil = SteadyClock::now() + kConnectPatience;
        asio::error_code notNumeric;
        const auto address = asio::ip::make_address(host, notNumeric);
        if (!notNumeric) {
            connect(std::array{tcp::endpoint(address, port)});
            return;
        }
        m_resolver.async_resolve(host, std::to_string(port), step(&Connection::connect<Endpoints>));
    }

    bool send(std::string_view bytes)
    {
        if (m_state != State::Established)
            return false;
        const bool waitsForRoom = !m_unsent.empty();
        m_unsent += bytes;
        m_busyUntil = SteadyClock::now() + kReplyPatience;
        if (m_unsent.size() > kMaxUnsent)
            fail("the peer does not read");
        else if (!waitsForRoom)
            flush();
        return !isEnded();
    }

    void close(SocketClient::Close how)
    {
        if (how == SocketClient::Close::AfterSending && !m_unsent.empty())
            m_state = State::Draining;
        else
            end();
    }

private:
    enum class State { Connecting, Established, Draining, Ended };
    using Endpoints = tcp::resolver::results_type;

    /// The completion handler that goes on with `next` unless the operation failed or the connection ended.
    template <class... Args>
    std::function<void(asio::error_code, Args...)> step(void (Connection::*next)(Args...))
    {
        return [self = shared_from_this(), next](asio::error_code error, Args... args) {
            if (self->isEnded())
                return;
            if (error)
                self->fail(error.message());
            else
                (self.get()->*next)(args...);
        };
    }

    template <class Sequence>
    void connect(const Sequence& endpoints)
    {
        asio::async_connect(m_socket, endpoints, step(&Connection::onConnected));
    }

    void onConnected(const tcp::endpoint&)
    {
        asio::error_code ignored;
        m_socket.set_option(tcp::no_delay(true), ignored);
        m_socket.non_blocking(true, ignored);
        m_state = State::Established;
        m_busyUntil = {};
        raise(kSocketConnected);
        read();
    }

    void read() { m_socket.async_read_some(asio::buffer(m_readBuffer), step(&Connection::onRead)); }

    void onRead(size_t size)
    {
        m_framer.feed({m_readBuffer.data(), size});
        while (auto packet = m_framer.next()) {
            m_busyUntil = {};
            if (m_state == State::Established)
                raise(kSocketRecvPacket, std::move(*packet));
        }
        if (m_framer.broken())
            fail("a packet is too large");
        else
            read();
    }

    void flush()
    {
        asio::error_code error;
        while (!m_unsent.empty() && !error)
            m_unsent.erase(0, m_socket.write_some(asio::buffer(m_unsent), error));
        if (error == asio::error::would_block)
            m_socket.async_wait(tcp::socket::wait_write, step(&Connection::flush));
        else if (error)
            fail(error.message());
        else if (m_state == State::Draining)
            end();
    }

    void fail(std::string_view reason)
    {
        logInfo("socket {}: {}", m_name, reason);
        if (m_state == State::Connecting)
            raise(kSocketConnectFailed);
        end();
    }

    void end()
    {
        if (m_state == State::Established || m_state == State::Draining)
            raise(kSocketUserClose);
        m_state = State::Ended;
        m_unsent.clear();
        asio::error_code ignored;
        m_resolver.cancel();
        m_socket.close(ignored);
    }

    void raise(SocketEvent kind, wire::Packet packet = {})
    {
        m_events.push_back({m_name, kind, std::move(packet)});
    }

    std::deque<Event>& m_events;
    std::string m_name;
    tcp::resolver m_resolver;
    tcp::socket m_socket;
    State m_state = State::Connecting;
    SteadyClock::time_point m_busyUntil;
    wire::PacketFramer m_framer;
    std::array<char, kReadSize> m_readBuffer{};
    std::string m_unsent;
};

} // namespace

struct SocketClient::Impl {
    struct Slot {
        std::string headerKind = "QE";
        int byteOrder = 1;
        std::shared_ptr<Connection> connection;
    };

    std::deque<Event> events;
    asio::io_context context{1};
    std::map<std::string, Slot> slots;
    Listener listener;
};

SocketClient::SocketClient()
    : m_impl(std::make_unique<Impl>())
{
}

SocketClient::~SocketClient() = default;

void SocketClient::setListener(Listener listener)
{
    m_impl->listener = std::move(listener);
}

void SocketClient::setProtocol(const std::string& name, std::string_view headerKind, int byteOrder)
{
    m_impl->slots[name].headerKind = headerKind;
    m_impl->slots[name].byteOrder = byteOrder;
}

bool SocketClient::open(const std::string& name, const std::string& host, int port)
{
    close(name);
    Impl::Slot& slot = m_impl->slots[name];
    if (slot.headerKind != "QE" || slot.byteOrder != 1) {
        logError("socket {}: header kind {} in byte order {} is not supported", name, slot.headerKind,
            slot.byteOrder);
    } else if (host.empty() || port < 1 || port > std::numeric_limits<uint16_t>::max()) {
        logError("socket {}: {}:{} is no address", name, host, port);
    } else {
        slot.connection = std::make_shared<Connection>(m_impl->context, m_impl->events, name);
        slot.connection->open(host, static_cast<uint16_t>(port));
        return true;
    }
    m_impl->events.push_back({name, kSocketConnectFailed});
    return false;
}

bool SocketClient::close(const std::string& name, Close how)
{
    // Whoever closes wants to hear nothing more of this connection but its end.
    std::erase_if(m_impl->events,
        [&](const Event& event) { return event.name == name && event.kind != kSocketUserClose; });
    const auto& connection = m_impl->slots[name].connection;
    if (!connection || connection->isEnded())
        return false;
    connection->close(how);
    return true;
}

bool SocketClient::send(const std::string& name, std::string_view bytes)
{
    const auto& connection = m_impl->slots[name].connection;
    return connection && connection->send(bytes);
}

void SocketClient::reset()
{
    for (const auto& [name, slot] : m_impl->slots)
        close(name);
    m_impl->slots.clear();
    m_impl->events.clear();
    m_impl->listener = nullptr;
}

bool SocketClient::poll()
{
    m_impl->context.restart();
    int steps = 0;
    while (steps < kMaxStepsPerPoll && m_impl->context.poll_one() > 0)
        ++steps;

    // Counted first, so that a listener which opens again and fails at once cannot hold up the frame.
    auto& events = m_impl->events;
    const size_t count = events.size();
    for (size_t index = 0; index < count && !events.empty(); ++index) {
        Event event = std::move(events.front());
        events.pop_front();
        if (const Listener listener = m_impl->listener)
            listener(event.name, event.kind, std::move(event.packet));
    }
    return steps > 0 || count > 0;
}

bool SocketClient::isBusy() const
{
    return !m_impl->events.empty() || std::ranges::any_of(m_impl->slots, [](const auto& slot) {
        return slot.second.connection && slot.second.connection->isBusy();
    });
}

} // namespace gamehall::platform
