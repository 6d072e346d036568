// The bankruptcy subsidy: each function answers one request of the hall.
#pragma once

#include "server/Account.h"
#include "server/Protocol.h"

namespace gamehall::server::subsidy {

wire::PacketWriter config(Account& account, Millis now);
wire::PacketWriter count(Account& account, Millis now);
/// `hasChipsAtStake` refuses a player whose coins are only in a pot for the moment.
wire::PacketWriter claim(Account& account, Millis now, bool hasChipsAtStake);

} // namespace gamehall::server::subsidy
