// The ids of the poker protocol, which runs over the hall's connection.
#pragma once

#include "games/texas/socket/TexasMessages.h"
#include "hall/socket/HallSocketCMD.h"

namespace gamehall::TexasSocketCMD {

namespace C2S {

/// Rejoins the table at which the user is still seated.
inline constexpr RequestId<RejoinRequest> ROOM_SEND_LOGIN{0x1001};
/// Enters a room. The hall builds and writes it.
inline constexpr auto ROOM_LOGIN_GAME_ONE_KEY = HallSocketCMD::ROOM_LOGIN_GAME_ONE_KEY;
inline constexpr auto ROOM_SEND_LOGOUT = HallSocketCMD::ROOM_SEND_LOGOUT;
inline constexpr RequestId<> USER_READY{0x2001};
inline constexpr RequestId<BetRequest> CHIPIN{0x200C};
inline constexpr RequestId<SitRequest> SIT_REQUEST{0x2003};
inline constexpr RequestId<> USER_STAND{0x2002};
/// Switches the automatic buy-in on or off.
inline constexpr RequestId<bool> AUTOBUY{0x1031};
inline constexpr RequestId<BuyChipRequest> USER_BUYCHIP{0x1032};
/// Tips the dealer this amount.
inline constexpr RequestId<int64_t> COMMAND_FEE{0x2128};
inline constexpr auto AWARD_DEALER = COMMAND_FEE;
/// Asks about the player with this id.
inline constexpr RequestId<int> GET_PLAYERINFO{0x212a};
inline constexpr RequestId<LeaveSeatAction> LEAVESEAT{0x212c};
/// Hands out a red packet of this amount.
inline constexpr RequestId<int64_t> LUCKYMONEY{0x212E};

} // namespace C2S

namespace S2C {

inline constexpr ReplyId<RoomLoginError> ROOM_LOGIN_ERROR{0x1005};
inline constexpr ReplyId<RoomSnapshot> ROOM_LOGIN_SUCCESS{0x1007};
inline constexpr ReplyId<RoomSnapshot> ROOM_RECONNECT{0x1009};
/// Follows every rejoin request.
inline constexpr ReplyId<GameExist> SERVER_GAME_EXIST{0x1089};
/// Comes just before KICK_OUT.
inline constexpr ReplyId<GameOverSettle> GAME_OVER_SETTLE{0x3022};
/// The user is out of the room, at their own wish or not.
inline constexpr ReplyId<> KICK_OUT{0x1008};

inline constexpr ReplyId<RoomPlayer> BROADCAST_PLAYER_LOGIN{0x100D};
inline constexpr ReplyId<PlayerLogout> BROADCAST_PLAYER_LOGOUT{0x100E};
inline constexpr ReplyId<SitFailed> SIT_FAILED{0x3010};
inline constexpr ReplyId<UserSit> SIT_SUCCESS{0x300F};
inline constexpr ReplyId<UserSit> BROADCAST_USER_SIT{0x3011};
inline constexpr ReplyId<UserStand> BROADCAST_USER_STAND{0x300D};
inline constexpr ReplyId<LeaveSeatReply> LEAVESEAT{0x212d};
inline constexpr ReplyId<LeaveSeatBroadcast> LEAVESEAT_BROADCAST{0x3023};
inline constexpr ReplyId<PlayerInfoReply> GET_PLAYERINFO{0x212a};

// One hand, in the order of play.
inline constexpr ReplyId<HandStart> BROADCAST_GAME_START{0x3005};
inline constexpr ReplyId<KeySeatInfo> KEY_SEAT_INFO{0x3007};
inline constexpr ReplyId<DealPreflop> DEAL_PREFLOP{0x3001};
inline constexpr ReplyId<StartChipin> START_CHIPIN{0x3006};
inline constexpr ReplyId<UserAction> USER_ACTION{0x4011};
inline constexpr ReplyId<RoundEnd> ROUND_END{0x300E};
inline constexpr ReplyId<DealPublic> DEAL_FLOP{0x3002};
inline constexpr ReplyId<DealPublic> DEAL_TURN{0x3003};
inline constexpr ReplyId<DealPublic> DEAL_RIVER{0x3004};
inline constexpr ReplyId<ShowPreflop> SHOW_PREFLOP{0x4012};
/// One for each pot.
inline constexpr ReplyId<PotAward> FINAL_GAME{0x300B};
inline constexpr ReplyId<UserUpdateExp> USER_UPDATE_EXP{0x300A};
inline constexpr ReplyId<HandEnd> BROADCAST_END_GAME{0x3012};

inline constexpr ReplyId<FeeBroadcast> BROADCAST_FEE{0x4015};
inline constexpr ReplyId<AutoBuyChips> AUTO_BUY_CHIPS{0x4016};
inline constexpr ReplyId<BuyChipResult> BROADCAST_USER_BUYCHIP{0x4014};
inline constexpr ReplyId<AddMoney> ADD_MONEY{0x4013};
inline constexpr ReplyId<LuckyMoneyReply> LUCKYMONEY{0x212E};
inline constexpr ReplyId<LuckyMoneyBroadcast> LUCKYMONEY_BROADCAST{0x4017};
inline constexpr ReplyId<LuckyMoneyConfig> LUCKYMONEY_CONFIG{0x3024};

} // namespace S2C
} // namespace gamehall::TexasSocketCMD
