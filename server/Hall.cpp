#include "server/Hall.h"

#include "server/Subsidy.h"
#include "server/WebApi.h"

#include <algorithm>

namespace gamehall::server {
namespace {

using namespace std::chrono_literals;

constexpr Millis kLoginDeadline = 60s;
/// Four heartbeats. A guest whose network vanished without a word would otherwise hold up every hand.
constexpr Millis kSilenceLimit = 60s;
constexpr Millis kTableChangeTime = 1s;
constexpr int kServerId = 1;

enum class RoomError : int8_t { TooFewCoins = 3, NoSuchTable = 6, Other = 7 };

wire::PacketWriter roomError(RoomError error)
{
    return packet(Reply::RoomError).writeByte(static_cast<int8_t>(error));
}

wire::PacketWriter hallLogin(const Table* table)
{
    auto message = packet(Reply::HallLogin).writeByte(table ? 1 : 0);
    if (table) {
        message.writeShort(kTexasGameId)
            .writeInt(kServerId)
            .writeInt(table->id())
            .writeShort(table->level().id);
    }
    const int8_t inMatch = 0;
    return message.writeByte(inMatch);
}

} // namespace

Hall::Hall(Transport& transport, Options options)
    : m_transport(transport)
    , m_options(std::move(options))
    , m_random(makeRandom(m_options.seed))
    , m_accounts(m_options.startingCoins)
{
}

void Hall::connected(ConnectionId connection)
{
    m_connections[connection].deadline = m_now + kLoginDeadline;
}

void Hall::disconnected(ConnectionId connection)
{
    const auto gone = m_connections.extract(connection);
    if (!gone || !gone.mapped().account)
        return;
    const int mid = gone.mapped().account->mid;
    if (Table* table = findTable(mid))
        table->connectionLost(mid);
}

void Hall::close(ConnectionId connection)
{
    disconnected(connection);
    m_transport.close(connection);
}

void Hall::received(ConnectionId connection, wire::PacketReader packet)
{
    if (!m_connections.contains(connection))
        return;
    if (!handle(connection, packet))
        close(connection);
    else if (Connection& sender = m_connections.at(connection); sender.account)
        sender.deadline = m_now + kSilenceLimit;
}

void Hall::advanceTo(Millis now)
{
    m_now = now;
    for (auto next = m_connections.begin(); next != m_connections.end();) {
        const auto& [id, connection] = *next++;
        if (now >= connection.deadline)
            close(id);
    }
    std::erase_if(m_tables, [](const auto& table) { return table->guestCount() == 0; });
    for (const auto& table : m_tables)
        table->update();
}

std::optional<Millis> Hall::nextStepAt() const
{
    std::optional<Millis> next;
    const auto consider = [&](Millis at) { next = std::min(next.value_or(at), at); };
    for (const auto& [id, connection] : m_connections)
        consider(connection.deadline);
    for (const auto& table : m_tables)
        consider(table->nextStepAt());
    return next;
}

std::vector<Card> Hall::nextDeck(const Table& table)
{
    return m_options.stackDeck ? m_options.stackDeck(table) : shuffledDeck(m_random);
}

std::optional<ConnectionId> Hall::connectionOf(int mid) const
{
    for (const auto& [id, connection] : m_connections) {
        if (connection.account && connection.account->mid == mid)
            return id;
    }
    return std::nullopt;
}

void Hall::sendTo(int mid, const wire::PacketWriter& packet)
{
    if (const auto connection = connectionOf(mid))
        m_transport.send(*connection, packet);
}

Table* Hall::findTable(int mid) const
{
    const auto found =
        std::ranges::find_if(m_tables, [mid](const auto& table) { return table->findMember(mid); });
    return found == m_tables.end() ? nullptr : found->get();
}

bool Hall::handle(ConnectionId connection, wire::PacketReader& packet)
{
    switch (static_cast<Request>(packet.command())) {
    case Request::Heartbeat:
        m_transport.send(connection, server::packet(Reply::Heartbeat));
        return true;
    case Request::WebApi:
        return handleWebRequest(connection, packet);
    case Request::Relogin:
        return handleRelogin(connection, packet);
    default:
        // A client may send a request in the moment between a reconnect and its relogin; it is dropped.
        const auto account = m_connections.at(connection).account;
        return !account || handleInSession(account, packet);
    }
}

bool Hall::handleWebRequest(ConnectionId connection, wire::PacketReader& packet)
{
    const int mid = packet.readInt();
    const int subCommand = packet.readInt();
    const int compression = packet.readInt();
    const std::string request = packet.readString();
    if (packet.overran() || compression != 0)
        return false;

    const WebAnswer answer = answerWebRequest(m_accounts, subCommand, request);
    m_transport.send(connection,
        server::packet(Reply::WebApi)
            .writeInt(mid)
            .writeInt(subCommand)
            .writeInt(0)
            .writeString(toJsonText(answer.reply)));
    if (!answer.loggedIn)
        return true;

    const int loggedIn = answer.loggedIn->mid;
    if (const auto other = connectionOf(loggedIn); other && other != connection)
        m_transport.send(*other, server::packet(Reply::OtherDevice).writeInt(loggedIn));
    bind(connection, answer.loggedIn);
    return true;
}

bool Hall::handleRelogin(ConnectionId connection, wire::PacketReader& packet)
{
    const int mid = packet.readInt();
    packet.readShort();
    packet.readShort();
    packet.readInt();
    packet.readString();
    const std::string guid = packet.readString();
    if (packet.overran())
        return false;

    const auto account = m_accounts.find(mid);
    if (!account || account->guid != guid) {
        // Logs the client out without a toast; if it were only closed, it would reconnect for ever.
        m_transport.send(connection, server::packet(Reply::OtherDevice).writeInt(0));
        return false;
    }
    bind(connection, account);
    return true;
}

void Hall::bind(ConnectionId connection, std::shared_ptr<Account> account)
{
    const int mid = account->mid;
    if (const auto other = connectionOf(mid); other && other != connection)
        close(*other);
    // Whoever had this connection is away now, until a rejoin brings them up to date.
    disconnected(connection);
    m_connections[connection].account = std::move(account);
    m_transport.send(connection, hallLogin(findTable(mid)));
}

bool Hall::handleInSession(const std::shared_ptr<Account>& account, wire::PacketReader& packet)
{
    // The subsidy requests name a user, but only the connection's own account counts.
    const int mid = account->mid;
    Table* table = findTable(mid);
    switch (static_cast<Request>(packet.command())) {
    case Request::SubsidyConfig:
        sendTo(mid, subsidy::config(*account, m_now));
        return true;
    case Request::SubsidyCount:
        sendTo(mid, subsidy::count(*account, m_now));
        return true;
    case Request::SubsidyClaim:
        sendTo(mid, subsidy::claim(*account, m_now, table && table->findMember(mid)->seat != Table::kNoSeat));
        return true;
    case Request::EnterRoom:
        return handleEnterRoom(account, packet);
    case Request::Rejoin:
        return handleRejoin(mid, packet);
    case Request::Leave:
        if (table)
            table->leave(mid);
        else
            Table::confirmLeave(*this, *account, {.coinsAtEntry = account->money});
        return true;
    default:
        return !table || handleAtTable(*table, mid, packet);
    }
}

bool Hall::handleEnterRoom(const std::shared_ptr<Account>& account, wire::PacketReader& packet)
{
    const int gameId = packet.readInt();
    const int levelId = packet.readInt();
    const std::string key = packet.readString();
    if (packet.overran())
        return false;

    const int mid = account->mid;
    const Level* level = levelId == 0 ? &quickStartLevel(account->money) : findLevel(levelId);
    if (key != m_options.roomKey)
        sendTo(mid, roomError(RoomError::Other));
    else if (gameId != kTexasGameId || !level)
        sendTo(mid, roomError(RoomError::NoSuchTable));
    else if (Table* table = findTable(mid))
        table->rejoin(mid);
    else if (account->money < level->minBuyIn())
        sendTo(mid, roomError(RoomError::TooFewCoins));
    else
        tableFor(*account, *level).enter(account);
    return true;
}

Table& Hall::tableFor(const Account& account, const Level& level)
{
    // Guests are brought together. A change of table looks like a leave and an entry right after it.
    const int shunned = m_now - account.lastLeft.at < kTableChangeTime ? account.lastLeft.tableId : 0;
    for (const auto& table : m_tables) {
        if (&table->level() == &level && table->id() != shunned && table->guestCount() < Table::kSeatCount)
            return *table;
    }
    Services& services = *this;
    return *m_tables.emplace_back(std::make_unique<Table>(services, ++m_lastTableId, level));
}

bool Hall::handleRejoin(int mid, wire::PacketReader& packet)
{
    const int tableId = packet.readInt();
    packet.readInt();
    const std::string key = packet.readString();
    if (packet.overran())
        return false;

    Table* table = findTable(mid);
    const bool exists = table && table->id() == tableId;
    sendTo(mid,
        server::packet(Reply::GameExists)
            .writeInt(kTexasGameId)
            .writeInt(tableId)
            .writeInt(exists ? kServerId : 0));
    // The error also ends the client's wait, which the message above does not.
    if (!exists || key != m_options.roomKey)
        sendTo(mid, roomError(exists ? RoomError::Other : RoomError::NoSuchTable));
    else
        table->rejoin(mid);
    return true;
}

bool Hall::handleAtTable(Table& table, int mid, wire::PacketReader& packet)
{
    // Each request reads all of its fields before it acts.
    const auto ifComplete = [&](auto request, auto... fields) {
        if (!packet.overran())
            (table.*request)(mid, fields...);
        return !packet.overran();
    };
    switch (static_cast<Request>(packet.command())) {
    case Request::Ready:
        return ifComplete(&Table::ready);
    case Request::Stand:
        return ifComplete(&Table::stand);
    case Request::Sit:
        packet.readInt(); // The wish for a seat; there is only the one that the guest left.
        return ifComplete(&Table::sit, packet.readInt());
    case Request::Bet: {
        const auto action = static_cast<Action>(packet.readByte());
        const bool known = action >= Action::Fold && action <= Action::Raise;
        return known && ifComplete(&Table::bet, action, packet.readInt64());
    }
    case Request::Tip:
        return ifComplete(&Table::tip, packet.readInt());
    case Request::HoldSeat:
        return ifComplete(&Table::holdSeat, packet.readInt());
    case Request::PlayerInfo:
        return ifComplete(&Table::describePlayer, packet.readInt());
    default:
        return true;
    }
}

} // namespace gamehall::server
