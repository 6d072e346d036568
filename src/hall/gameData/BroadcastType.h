// The types (`mtype`) of the server's pushed messages that are not meant for the broadcast banner.
#pragma once

namespace gamehall::BroadcastType {

inline constexpr int PHP_RECV_REDPACKET = 10001;
inline constexpr int PHP_SEND_REDPACKET = 10002;

} // namespace gamehall::BroadcastType
