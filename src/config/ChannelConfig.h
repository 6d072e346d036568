#pragma once

#include "VeskEngine/core/Runtime.h"

#include <map>
#include <optional>
#include <string_view>

namespace gamehall {

/// How one distribution channel differs from the others.
struct Channel {
    enum class PayAction { none, isPayDialog };
    enum class PayMode { none, isSkellan, isHaiwai };

    static constexpr std::string_view kGuestLogin = "guest";

    std::string_view name;
    /// The host command that runs the channel's own login. The login flow sets it to kGuestLogin when the
    /// host answers that only a guest login is possible.
    std::string_view defaultLogin;
    std::optional<int> defaultLoginType;
    PayAction payAction = PayAction::none;
    /// The channel's remotes have no Menu key, and the digit 1 stands in for it.
    bool changeKey = false;
    PayMode payMode = PayMode::none;
    bool isIPTV = false;
    int clientType = 169;

    bool hasHostLogin() const { return !defaultLogin.empty() && defaultLogin != kGuestLogin; }
};

/// The distribution channels by channel id.
class ChannelConfig {
public:
    ChannelConfig();

    const Channel* find(int appid) const;
    /// The channel of the project configuration's `appid`. An id without a row gives a channel with no name,
    /// no features and client type 0.
    Channel& current();

private:
    std::map<int, Channel> m_channels;
    Channel m_unlisted{.clientType = 0};
};

inline constinit Global<ChannelConfig> g_ChannelConfig;

} // namespace gamehall
