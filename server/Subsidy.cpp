#include "server/Subsidy.h"

#include "server/Levels.h"

#include <algorithm>

namespace gamehall::server::subsidy {
namespace {

using namespace std::chrono_literals;

/// The client announces this amount on its own.
constexpr int64_t kReward = 2500;
constexpr int64_t kBankruptBelow = kLevels[0].minBuyIn();
/// The wait before each of a day's claims.
constexpr std::chrono::seconds kWaits[] = {0s, 0s, 5s, 10s, 15s, 20s, 30s, 30s, 60s, 60s};
constexpr int kClaimsADay = std::ssize(kWaits);

enum class ClaimResult { Paid = 0, NotBankrupt = 1, TooEarly = 3, Failed = 4 };

/// The claims of the account's current day, which begins with its first claim.
Account::Subsidies& today(Account& account, Millis now)
{
    if (account.subsidies.claimed > 0 && now - account.subsidies.firstClaimAt >= 24h)
        account.subsidies = {};
    return account.subsidies;
}

/// The time until the next claim, whose wait starts here when it has not yet.
Millis waitLeft(Account& account, Millis now)
{
    Account::Subsidies& subsidies = today(account, now);
    if (!subsidies.dueAt && account.money < kBankruptBelow)
        subsidies.dueAt = now + kWaits[std::min(subsidies.claimed, kClaimsADay - 1)];
    return std::max(subsidies.dueAt.value_or(now) - now, 0ms);
}

ClaimResult pay(Account& account, Millis now, bool hasChipsAtStake)
{
    if (account.money >= kBankruptBelow || hasChipsAtStake)
        return ClaimResult::NotBankrupt;
    // The client counts the wait down in whole seconds of its own clock.
    const bool tooEarly = waitLeft(account, now) > 1s;
    Account::Subsidies& subsidies = account.subsidies;
    if (subsidies.claimed >= kClaimsADay)
        return ClaimResult::Failed;
    if (tooEarly)
        return ClaimResult::TooEarly;

    if (subsidies.claimed++ == 0)
        subsidies.firstClaimAt = now;
    subsidies.dueAt.reset();
    account.money += kReward;
    return ClaimResult::Paid;
}

} // namespace

wire::PacketWriter config(Account& account, Millis now)
{
    auto reply = packet(Reply::SubsidyConfig);
    reply.writeInt(today(account, now).claimed).writeInt64(kBankruptBelow).writeInt(kClaimsADay);
    for (const auto wait : kWaits)
        reply.writeInt(wait.count());
    return reply.writeInt(kWaits[kClaimsADay - 1].count());
}

wire::PacketWriter count(Account& account, Millis now)
{
    const auto left = std::chrono::ceil<std::chrono::seconds>(waitLeft(account, now));
    return packet(Reply::SubsidyCount).writeInt(account.subsidies.claimed + 1).writeInt(left.count());
}

wire::PacketWriter claim(Account& account, Millis now, bool hasChipsAtStake)
{
    const ClaimResult result = pay(account, now, hasChipsAtStake);
    const bool paid = result == ClaimResult::Paid;
    return packet(Reply::SubsidyClaim)
        .writeInt(paid)
        .writeInt64(paid ? kReward : 0)
        .writeInt64(account.money)
        .writeInt(static_cast<int>(result));
}

} // namespace gamehall::server::subsidy
