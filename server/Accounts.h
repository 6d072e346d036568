#pragma once

#include "server/Account.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace gamehall::server {

/// Other players see the nickname, so it is kept short and on one line; an empty one, or the "-1" of a client
/// that has none, is "Guest".
std::string cleanNick(std::string_view nick);

/// The guests, each known by the id of their device.
class Accounts {
public:
    struct Login {
        std::shared_ptr<Account> account;
        bool isNew = false;
    };

    explicit Accounts(int64_t startingCoins);

    /// Finds or registers the guest and starts a new session, which ends the one before.
    Login logIn(const std::string& guid, std::string_view nick, int sex);
    std::shared_ptr<Account> find(int mid) const;

private:
    int64_t m_startingCoins;
    std::map<int, std::shared_ptr<Account>> m_byMid;
    std::map<std::string, std::shared_ptr<Account>> m_byGuid;
};

} // namespace gamehall::server
