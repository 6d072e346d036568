// The web API: signed JSON requests that arrive inside hall packets.
#pragma once

#include "server/Accounts.h"
#include "wire/Json.h"

namespace gamehall::server {

struct WebAnswer {
    Json reply;
    /// Set when the request was a login that succeeded.
    std::shared_ptr<Account> loggedIn;
};

/// Every request gets an answer; one that is refused gets status 1 and a message for the player.
WebAnswer answerWebRequest(Accounts& accounts, int subCommand, std::string_view requestText);

} // namespace gamehall::server
