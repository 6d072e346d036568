#pragma once

#include <string_view>

namespace gamehall {

/// Where the hall connection stands. Every change is announced as `kSocketStateChanged` of `g_Event`.
enum class SocketStatus {
    kSocketStatus_enable,
    kSocketStatus_connecting,
    kSocketStatus_timeout,
    kSocketStatus_reconnecting,
    kSocketStatus_connectfailure,
    kSocketStatus_connected,
    kSocketStatus_closing,
    kSocketStatus_closed,
    kSocketStatus_disabled,
};

/// "enable", "connecting" and so on.
std::string_view statusText(SocketStatus status);

} // namespace gamehall
