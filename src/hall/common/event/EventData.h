// What the events of g_Event carry.
#pragma once

#include "wire/Json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace gamehall {

/// What has changed on the hall's screens. Each view takes the fields that it knows and that are set.
struct HallRefresh {
    /// The nickname, or a text about the login that stands in its place.
    std::optional<std::string> nick;
    std::optional<int> icon;
    std::optional<int64_t> money;
    std::optional<int64_t> diamond;
    std::optional<int64_t> feecard;

    bool showLogin = false;
    std::optional<int> loginBtnTag;
    std::optional<std::string> loginBtnText;

    std::optional<std::string> bg;
    std::optional<std::string> bgUrl;
    /// Whether the toolbar's drop-down is open.
    std::optional<bool> spinner;
    /// Whether the user has just registered.
    std::optional<bool> newer;
};

struct KeyLongPress {
    int keyCode = 0;
    int action = 0;
    int repeatCount = 0;
};

struct AppleTVPayOrder {
    std::string order;
    std::string receipt;
    std::string applePayNo;
};

/// A jump from the host's activity centre to a place inside a game.
struct ActivityGoto {
    int modelId = 0;
    std::string action;
    /// The host's request as it came.
    Json oridata;
};

struct RedPacketCoins {
    int64_t startMoney = 0;
    int64_t addMoney = 0;
    /// Received: the sender's whole name. In the receipt: the name as shown, or how many players sent them.
    std::string from;
};

enum class MoneyScroll { start, end };

} // namespace gamehall
