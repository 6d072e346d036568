// The hall's own packets: their ids and their records.
#pragma once

#include "hall/common/socket/SocketCommand.h"
#include "hall/socket/HallLoginResult.h"
#include "wire/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gamehall {

struct HallLoginRequest {
    int userId = 0;
    int shortFlag = 0;
    int api = 1;
    int intFlag = 1;
    /// JSON text: {api, version}.
    std::string plateInfo;
    std::string guid;
    std::string version;
};

struct EnterRoomRequest {
    int gameId = 0;
    /// 0 is quick start.
    int levelId = 0;
    std::string key;
    /// The JSON text of the user's base information.
    std::string userInfo;
    int flag = 1;
    int changeTableType = 0;
};

struct BankruptRequest {
    int mid = 0;
};

struct ChatRequest {
    /// JSON text: {text, audio} or {face}.
    std::string szMsg;
};

struct BankruptConfig {
    static constexpr int64_t kReward = 2500;

    /// The subsidies taken so far.
    int curBankruptTime = 0;
    /// With fewer coins than this the user is bankrupt.
    int64_t lowestMoney = 0;
    int maxCount = 0;
    /// The wait before each claim. A packet that ends early leaves fewer than `maxCount`.
    std::vector<int> intervals;
    /// The wait before every claim beyond those.
    int brokeOutCountTimer = 0;
    /// The subsidy in coins, which the packet does not carry.
    int64_t reward = kReward;
};

struct BankruptMoneyReply {
    enum Error { kSuccess = 0, kNotBankrupt = 1, kTooEarly = 3, kFailed = 4 };

    /// 0 when the claim was refused.
    int bankruptFlag = 0;
    int64_t bankruptMoney = 0;
    /// The user's coins after the claim; none when the reply ends before them.
    std::optional<int64_t> totalMoney;
    int errono = kSuccess;
};

struct BankruptCountReply {
    int count = 0;
    /// Seconds until the next claim.
    int leftTime = 0;
};

struct MultiDeviceLogin {
    int mid = 0;
};

struct PayMoneyBroadcast {
    int type = 0;
    /// Null when the packet's text is not a JSON object.
    Json data;
};

// The records as the log shows them.
void to_json(Json& json, const HallLoginRequest& record);
void to_json(Json& json, const EnterRoomRequest& record);
void to_json(Json& json, const BankruptRequest& record);

namespace HallSocketCMD {

inline constexpr RequestId<HallLoginRequest> HALL_SEND_LOGIN{0x0116};
inline constexpr RequestId<EnterRoomRequest> ROOM_LOGIN_GAME_ONE_KEY{0x0119};
inline constexpr RequestId<> ROOM_SEND_LOGOUT{0x1002};
inline constexpr RequestId<ChatRequest> CHAT_TEXT{0x1003};
inline constexpr RequestId<BankruptRequest> SEND_BANKRUPT_CONFIG{0x0005};
inline constexpr RequestId<BankruptRequest> SEND_BANKRUPT_MONEY{0x0009};
inline constexpr RequestId<BankruptRequest> SEND_BANKRUPT_COUNT{0x0015};

/// Answers the relogin, and follows the web API's login unasked.
inline constexpr ReplyId<HallLoginResult> HALL_LOGIN_SUCCESS{0x0202};
inline constexpr ReplyId<BankruptConfig> RESPONSE_BANKRUPT_CONFIG{0x0006};
inline constexpr ReplyId<BankruptMoneyReply> RESPONSE_BANKRUPT_MONEY{0x0010};
inline constexpr ReplyId<BankruptCountReply> RESPONSE_BANKRUPT_COUNT{0x0016};
inline constexpr ReplyId<MultiDeviceLogin> SERVER_MULTI_DEVICE_LOGIN{0x0043};
inline constexpr ReplyId<PayMoneyBroadcast> RESPONSE_BROADCAST_PAY_MONEY{0x7052};
/// A push and a broadcast: a JSON object, or null when the text holds none.
inline constexpr ReplyId<Json> PHP_MSG_TO_CLIENT{0x7850};
inline constexpr ReplyId<Json> PHP_RADIO_TO_CLIENT{0x7852};

namespace SCMJ {
inline constexpr ReplyId<> MATCH_NOTIFY_USER_INTO_MATCH{0x0B56};
} // namespace SCMJ

} // namespace HallSocketCMD
} // namespace gamehall
