// The commands of the server's web API, which travel inside packets of the hall connection.
#pragma once

#include "VeskEngine/core/EventId.h"
#include "wire/Json.h"

#include <cstdint>
#include <string_view>

namespace gamehall {

namespace PHPCMD {
/// Lifts the ids of the web API clear of the packet ids. What travels is the sub-command above this base.
inline constexpr int32_t PHP_CMD_CONSTANT = 0x10000;
inline constexpr int32_t SEND_PHP_REQUEST_NEW = 0x0038;
inline constexpr int32_t RESPONSE_PHP_REQUEST_NEW = 0x0039;
} // namespace PHPCMD

/// What `sendMsg` takes to call the web API, and also the event of the answer. Listeners get the reply object
/// {status, type, msg, info}, or null when the reply was not JSON.
struct WebCommand : EventId<Json> {
    constexpr explicit WebCommand(int32_t subCommand, std::string_view actionName = {})
        : EventId<Json>(EventKey{int64_t{PHPCMD::PHP_CMD_CONSTANT} + subCommand, "web API"})
        , action(actionName)
    {
    }

    constexpr int32_t id() const { return static_cast<int32_t>(number); }
    constexpr int32_t subCommand() const { return id() - PHPCMD::PHP_CMD_CONSTANT; }

    /// The request's "action" field.
    std::string_view action;
};

namespace PHPCMD {

inline constexpr WebCommand PHP_CORE_LOGIN{0x1001, "core.login"};
inline constexpr WebCommand PHP_KEEPALIVE{0x1002, "core.keepAlive"};
inline constexpr WebCommand PHP_GET_USERINFO{0x1003, "user.getInfo"};
inline constexpr WebCommand PHP_UPDATE_USERINFO{0x1004, "user.updateInfo"};
inline constexpr WebCommand PHP_GAME_LEVEL_LIST{0x1005, "game.levelList"};
inline constexpr WebCommand PHP_GET_NOTICE{0x1006, "hall.getNotice"};
inline constexpr WebCommand PHP_GET_CONFIG{0x1007, "hall.getNamedConfig"};
inline constexpr WebCommand PHP_GUIDE_GOOD{0x1008, "mall.guideGood"};
inline constexpr WebCommand PHP_REPORT_EVENT{0x1009, "report.event"};

inline constexpr WebCommand PHP_APPLETV_PAY_ORDER{0x1101, "pay.appleTVOrder"};
inline constexpr WebCommand PHP_GOOGLE_DELIVERY{0x1102, "pay.googleDelivery"};
inline constexpr WebCommand PHP_NOTICE_DELIVERY{0x1103, "pay.noticeDelivery"};

inline constexpr WebCommand EXCHANGE_LIST{0x1201, "exchange.list"};
inline constexpr WebCommand EXCHANGE_RECORD{0x1202, "exchange.record"};
inline constexpr WebCommand EXCHANGE_CONVERT{0x1203, "exchange.convert"};
inline constexpr WebCommand EXCHANGE_UseCode{0x1204, "exchange.useCode"};

inline constexpr WebCommand REDPACKET_LIST{0x1301, "redPacket.list"};
inline constexpr WebCommand REDPACKET_SEND{0x1302, "redPacket.send"};

inline constexpr WebCommand GET_HALL_CONFIG{0x2000, "hall.getConfig"};
inline constexpr WebCommand PHP_GET_MALL_INFO{0x2100, "mall.getInfo"};
inline constexpr WebCommand PHP_CREATE_PAY_ORDER{0x2110, "pay.createOrder"};
inline constexpr WebCommand PHP_XQ_PERSONAL_CONFIG{0x2200, "chess.personalConfig"};
inline constexpr WebCommand PHP_XQ_CHANLLEGE_INFO{0x2201, "chess.challengeInfo"};
inline constexpr WebCommand PHP_XQ_CHANLLEGE_NUM{0x2202, "chess.challengeCount"};
inline constexpr WebCommand PHP_XQ_ENDGATE_INFO{0x2203, "chess.endgameInfo"};
inline constexpr WebCommand PHP_XQ_ENDGATE_NUM{0x2204, "chess.endgameCount"};
inline constexpr WebCommand PHP_XQ_ROOM_CONFIG{0x2209, "chess.roomConfig"};
inline constexpr WebCommand PHP_REPORT_DATA_CENTER{0x2210, "report.dataCenter"};
inline constexpr WebCommand PHP_GET_PLAY_INFO{0x2300, "game.playInfo"};
inline constexpr WebCommand PHP_GUIDE_ISGETREWARD{0x2301, "guide.isRewardDue"};
inline constexpr WebCommand PHP_GUIDE_GETREWARD{0x2302, "guide.getReward"};
inline constexpr WebCommand PHP_GETMENDRAQRCODE{0x2306, "pay.getQRCode"};
inline constexpr WebCommand PHP_GET_SCMJ_MATCH_RANK{0x2307, "mahjong.matchRank"};
inline constexpr WebCommand PHP_GET_SCMJ_MATCH_RECORDS{0x2308, "mahjong.matchRecords"};
inline constexpr WebCommand PHP_GET_SCMJ_COLLECT_CARD{0x2309, "mahjong.collectCard"};
inline constexpr WebCommand PHP_SCMJ_CONVERT_COLLENCT{0x2310, "mahjong.convertCollection"};

} // namespace PHPCMD
} // namespace gamehall
