#pragma once

#include "server/Hall.h"

#include <cstdint>
#include <memory>
#include <string>

namespace gamehall::server {

/// The Hall behind a TCP port. All of its work is done inside poll() or run(), on the caller's thread.
class PracticeServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        /// 0 lets the system choose.
        uint16_t port = 0;
        Hall::Options hall;
    };

    /// Throws std::runtime_error when it cannot listen there.
    explicit PracticeServer(Options options);
    ~PracticeServer();

    uint16_t port() const;
    const Hall& hall() const;

    /// Does what is due at `now` without waiting. Returns whether anything arrived or left.
    bool poll(Millis now);
    /// Serves on the real clock until the process is asked to end.
    void run();

    /// Breaks every connection as a network fault would. Sessions and seats stay.
    void dropConnections();
    /// For tests of a client: `tap` sees, and may change, every packet on its way out. When it returns false,
    /// the connection breaks right after that packet.
    void setTap(std::function<bool(wire::Packet&)> tap);
    /// For tests of a client: sends the bytes, as they are, on every connection.
    void sendToAll(std::string_view bytes);

private:
    class Network;

    std::unique_ptr<Network> m_network;
};

} // namespace gamehall::server
