#include "games/texas/room/data/UserRecord.h"

#include "wire/Json.h"

namespace gamehall {

UserRecord UserRecord::fromUserInfo(std::string_view userInfo)
{
    const Json info = parseJson(userInfo).value_or(Json());
    const auto either = [&](std::string_view key, std::string_view otherKey) -> const Json& {
        return field(info, field(info, key).is_null() ? otherKey : key);
    };
    return {
        .nick = optstring(either("nick", "nickName")),
        .sex = optint(field(info, "sex")),
        .icon = optint(either("iconRobot", "icon")),
        .diamond = optint64(field(info, "diamond")),
        .historyPai = optstring(field(info, "historyPai")),
        .winCount = optint(field(info, "winCount")),
        .loseCount = optint(field(info, "loseCount")),
        .incoming = optint(field(info, "incoming")),
        .maxWin = optint64(field(info, "maxWin")),
    };
}

} // namespace gamehall
