#include "server/Accounts.h"

#include <random>

#include <fmt/format.h>

namespace gamehall::server {
namespace {

constexpr int kFirstMid = 10'001;
constexpr int kDefaultIcon = 1'000'100;
constexpr int kMaxNickLength = 16;

/// Never taken from the seeded generator: a known seed must not give away sessions.
std::string newSessionId()
{
    std::random_device device;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

} // namespace

std::string cleanNick(std::string_view nick)
{
    std::string clean;
    int characters = 0;
    for (const char byte : nick.substr(0, 4 * size_t{kMaxNickLength})) {
        const bool continues = (byte & 0xC0) == 0x80;
        if (!continues && ++characters > kMaxNickLength)
            break;
        clean += static_cast<unsigned char>(byte) < ' ' ? ' ' : byte;
    }
    // A client that has no nickname sends "-1".
    return clean.empty() || clean == "-1" ? "Guest" : clean;
}

Accounts::Accounts(int64_t startingCoins)
    : m_startingCoins(startingCoins)
{
}

Accounts::Login Accounts::logIn(const std::string& guid, std::string_view nick, int sex)
{
    std::shared_ptr<Account>& account = m_byGuid[guid];
    const bool isNew = !account;
    if (isNew) {
        account = std::make_shared<Account>(Account{.mid = kFirstMid + static_cast<int>(m_byMid.size()),
            .guid = guid,
            .nick = cleanNick(nick),
            .sex = sex == 1 || sex == 2 ? sex : 0,
            .icon = kDefaultIcon,
            .money = m_startingCoins});
        m_byMid[account->mid] = account;
    }
    account->ssid = newSessionId();
    return {account, isNew};
}

std::shared_ptr<Account> Accounts::find(int mid) const
{
    const auto found = m_byMid.find(mid);
    return found == m_byMid.end() ? nullptr : found->second;
}

} // namespace gamehall::server
