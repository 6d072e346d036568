// The hall's sound keys: file paths without the platform's folder and extension. A game module adds a
// namespace of its own beside Hall.
#pragma once

#include <string_view>

namespace gamehall::AudioConfig::Hall {

inline constexpr std::string_view ENTER = "games/hall/effect/enter";
inline constexpr std::string_view BACK = "games/hall/effect/back";
inline constexpr std::string_view FOCUS = "games/hall/effect/focus";
inline constexpr std::string_view TOP_TOOLBAR_ONFOCUS = "games/hall/effect/toolbar_item_focus";
inline constexpr std::string_view TOP_SPINNER_ONFOCUS = "games/hall/effect/toolbar_spinner_focus";
inline constexpr std::string_view Anim_move_Gold = "games/hall/effect/Anim_move_Gold";
inline constexpr std::string_view Anim_add_Gold = "games/hall/effect/Anim_add_Gold";
inline constexpr std::string_view RedPacketAnim = "games/hall/effect/redpacketAnim";
inline constexpr std::string_view RedPacketSend = "games/hall/effect/red_packet_send";

} // namespace gamehall::AudioConfig::Hall
