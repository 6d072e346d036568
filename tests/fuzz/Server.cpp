#include "fuzz/Fuzz.h"
#include "fuzz/Input.h"
#include "server/Hall.h"
#include "wire/Signature.h"

#include <set>
#include <stdexcept>

namespace gamehall::fuzz {
namespace {

using namespace server;

constexpr std::string_view kRoomKey = "key";
/// More than fit at one table.
constexpr int kClientCount = 8;
constexpr int kLogin = 0x1001;
constexpr int kWebCommands[] = {kLogin, 0x1002, 0x1005, 0x1006, 0x1008, 0x1009, 0x2000, 0x2110, -1};

constexpr Shape kRequests[] = {{0x0005, "m"}, {0x0009, "m"}, {0x0015, "m"}, {0x0038, "miis"},
    {0x0116, "mhhisss"}, {0x0119, "iiksih"}, {0x1001, "imksi"}, {0x1002}, {0x1003, "s"}, {0x2001}, {0x2002},
    {0x2003, "ii"}, {0x2008}, {0x200C, "bq"}, {0x2128, "i"}, {0x212A, "m"}, {0x212C, "i"}};

void require(bool holds, const char* rule)
{
    if (!holds)
        throw std::logic_error(rule);
}

wire::PacketWriter request(Request command)
{
    return wire::PacketWriter(static_cast<int>(command));
}

class Crowd final : Hall::Transport {
public:
    explicit Crowd(std::string_view bytes)
        : m_input(bytes)
        , m_hall(*this,
              {.roomKey = std::string(kRoomKey),
                  .seed = m_input.below(256),
                  .startingCoins = m_input.pick(std::array<int64_t, 4>{10'000, 0, 300, 5'000'000})})
    {
        m_input.roomKey = kRoomKey;
    }

    void run()
    {
        while (!m_input.atEnd()) {
            step(m_clients[m_input.below(kClientCount)]);
            for (const Client& client : m_clients) {
                if (const Table* table = m_hall.tableOf(client.mid))
                    check(*table);
            }
        }
    }

private:
    struct Client {
        /// 0 while there is none.
        ConnectionId connection = 0;
        wire::PacketFramer framer;
        int mid = 0;
    };

    Client& clientOf(ConnectionId connection)
    {
        const auto client = std::ranges::find(m_clients, connection, &Client::connection);
        require(client != m_clients.end(), "nothing is sent on a connection that has ended");
        return *client;
    }

    void send(ConnectionId connection, const wire::PacketWriter& packet) override
    {
        Client& client = clientOf(connection);
        require(packet.packet().body.size() <= wire::kMaxBodySize, "every packet fits the framing");
        if (wire::PacketReader reply(packet.packet()); reply.command() == static_cast<int>(Reply::WebApi)) {
            reply.readInt64();
            reply.readInt();
            const Json answer = Json::parse(reply.readString());
            if (const auto mid = optint(field(field(field(answer, "info"), "account"), "mid")))
                m_input.mids.push_back(client.mid = *mid);
        }
    }

    void close(ConnectionId connection) override { clientOf(connection).connection = 0; }

    void disconnect(Client& client) { m_hall.disconnected(std::exchange(client.connection, 0)); }

    void post(Client& client, std::string_view bytes)
    {
        client.framer.feed(bytes);
        while (auto packet = client.framer.next())
            m_hall.received(client.connection, wire::PacketReader(std::move(*packet)));
        if (client.framer.broken())
            disconnect(client);
    }

    /// Signed after it was spoilt, as the signature holds no secret.
    void callWebApi(Client& client, int command)
    {
        const auto account = m_hall.accounts().find(client.mid);
        const Json sample = {{"cmd", command}, {"mid", client.mid}, {"ssid", account ? account->ssid : ""},
            {"guid", std::to_string(&client - m_clients.data())}, {"login_type", 1}, {"nick", m_input.text()},
            {"sex", 1}, {"level", 1}, {"isDebug", 0}};
        Json fields = Json::parse(toJsonText(m_input.oneIn(4) ? m_input.spoil(sample) : sample));
        if (fields.is_object())
            fields["sig"] = wire::signature(fields);
        auto packet = request(Request::WebApi).writeInt(client.mid).writeInt(command).writeInt(0);
        post(client, packet.writeString(toJsonText(fields)).bytes());
    }

    void connect(Client& client)
    {
        client.framer = {};
        m_hall.connected(client.connection = ++m_lastConnection);
        const auto account = m_hall.accounts().find(client.mid);
        if (account && m_input.oneIn(2)) {
            auto relogin = request(Request::Relogin).writeInt(client.mid).writeInt64(0).writeString("{}");
            post(client, relogin.writeString(account->guid).bytes());
        } else if (!m_input.oneIn(8)) {
            callWebApi(client, kLogin);
        }
    }

    /// Whoever is in turn at the client's table bets.
    void bet(const Table& table)
    {
        const auto turn = table.openTurn();
        for (Client& client : m_clients) {
            const Table::Member* member = table.findMember(client.mid);
            if (turn && member && member->seat == turn->seat && client.connection != 0) {
                auto packet = request(Request::Bet).writeByte(1 + m_input.below(4));
                return post(client, packet.writeInt64(m_input.number()).bytes());
            }
        }
    }

    void step(Client& client)
    {
        if (client.connection == 0)
            return connect(client);
        const int choice = m_input.below(32);
        if (choice < 12) {
            post(client, m_input.packet(m_input.pick(kRequests)).bytes());
        } else if (choice < 20) {
            for (int steps = 1 + m_input.below(8); steps > 0; --steps)
                m_hall.advanceTo(
                    m_now = std::max(m_now, m_hall.nextStepAt().value_or(m_now + Millis(60'000))));
        } else if (choice < 28) {
            auto enter = request(Request::EnterRoom).writeInt(kTexasGameId).writeInt(0).writeString(kRoomKey);
            const Table* table = m_hall.tableOf(client.mid);
            table ? bet(*table) : post(client, enter.bytes());
        } else if (choice < 30) {
            callWebApi(client, m_input.pick(kWebCommands));
        } else if (choice < 31) {
            post(client, m_input.raw());
        } else {
            disconnect(client);
        }
    }

    static void check(const Table& table)
    {
        std::set<int> seats;
        for (const Table::Member& each : table.members()) {
            require(each.chips >= 0 && each.chips <= each.account->money, "chips are a part of the coins");
            require(each.seat == Table::kNoSeat || seats.insert(each.seat).second, "a seat has one player");
        }
        require(std::ssize(table.members()) <= Table::kSeatCount, "every member can have a seat");
        require(!table.openTurn() || seats.contains(table.openTurn()->seat), "no empty seat is in turn");
    }

    Input m_input;
    Hall m_hall;
    std::array<Client, kClientCount> m_clients;
    ConnectionId m_lastConnection = 0;
    Millis m_now{};
};

} // namespace

void attackServer(std::string_view bytes)
{
    Crowd(bytes).run();
}

} // namespace gamehall::fuzz
