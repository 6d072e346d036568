#pragma once

#include "server/Accounts.h"
#include "server/Protocol.h"
#include "server/poker/Table.h"

#include <functional>
#include <map>
#include <memory>

namespace gamehall::server {

using ConnectionId = uint64_t;

/// All the rules of the practice server: logins, the hall's requests and the tables. It is told of
/// connections, packets and the time, and answers through a Transport, so it knows nothing of sockets.
class Hall final : private Table::Services {
public:
    class Transport {
    public:
        virtual ~Transport() = default;
        virtual void send(ConnectionId connection, const wire::PacketWriter& packet) = 0;
        /// Ends the connection once what was sent has gone out. The Hall has forgotten it already.
        virtual void close(ConnectionId connection) = 0;
    };
    struct Options {
        std::string roomKey;
        std::optional<uint64_t> seed;
        int64_t startingCoins = 10'000;
        /// Replaces the shuffle, for a test that needs a certain hand.
        std::function<std::vector<Card>(const Table&)> stackDeck;
    };

    Hall(Transport& transport, Options options);

    void connected(ConnectionId connection);
    void received(ConnectionId connection, wire::PacketReader packet);
    void disconnected(ConnectionId connection);

    /// Moves the clock on and takes the steps that are due.
    void advanceTo(Millis now);
    /// When advanceTo() next has something to do.
    std::optional<Millis> nextStepAt() const;

    const Accounts& accounts() const { return m_accounts; }
    const Table* tableOf(int mid) const { return findTable(mid); }

private:
    struct Connection {
        /// When it is closed: unless it has logged in, and after that unless a packet has come.
        Millis deadline{};
        std::shared_ptr<Account> account;
    };

    Millis now() const override { return m_now; }
    Random& random() override { return m_random; }
    std::vector<Card> nextDeck(const Table& table) override;
    void sendTo(int mid, const wire::PacketWriter& packet) override;

    /// These return false for a packet that is malformed or out of place.
    bool handle(ConnectionId connection, wire::PacketReader& packet);
    bool handleWebRequest(ConnectionId connection, wire::PacketReader& packet);
    bool handleRelogin(ConnectionId connection, wire::PacketReader& packet);
    bool handleInSession(const std::shared_ptr<Account>& account, wire::PacketReader& packet);
    bool handleEnterRoom(const std::shared_ptr<Account>& account, wire::PacketReader& packet);
    bool handleRejoin(int mid, wire::PacketReader& packet);
    static bool handleAtTable(Table& table, int mid, wire::PacketReader& packet);

    void bind(ConnectionId connection, std::shared_ptr<Account> account);
    std::optional<ConnectionId> connectionOf(int mid) const;
    void close(ConnectionId connection);
    Table* findTable(int mid) const;
    Table& tableFor(const Account& account, const Level& level);

    Transport& m_transport;
    Options m_options;
    Random m_random;
    Millis m_now{};
    Accounts m_accounts;
    std::map<ConnectionId, Connection> m_connections;
    std::vector<std::unique_ptr<Table>> m_tables;
    int m_lastTableId = 0;
};

} // namespace gamehall::server
