#include "games/texas/room/config/RoomConfig.h"

#include "hall/common/language/Language.h"

namespace gamehall::RoomConfig {

std::string CardType(HandType type)
{
    constexpr std::array<std::string_view, kHandTypeCount> kKeys{"texas_cardType_gaopai",
        "texas_cardType_yidui", "texas_cardType_liangdui", "texas_cardType_santiao", "texas_cardType_shunzi",
        "texas_cardType_tonghua", "texas_cardType_hulu", "texas_cardType_sitiao",
        "texas_cardType_tonghuashun", "texas_cardType_huangjiatonghuashun"};
    const auto index = static_cast<size_t>(type);
    return index < kKeys.size() ? g_Language->get(kKeys[index]) : std::string();
}

std::string loginErrorText(LoginErrorType error)
{
    switch (error) {
    case LoginErrorType::ERROR_TABLE_MAX_COUNT:
        return g_Language->get("texas_room_login_erro02");
    case LoginErrorType::ERROR_NOT_ENOUGH_MONEY:
        return g_Language->get("texas_room_login_erro03");
    case LoginErrorType::ERROR_TOO_MUCH_MONEY:
        return g_Language->get("texas_room_login_erro04");
    case LoginErrorType::ERROR_WRONG_MID:
        return g_Language->get("texas_room_login_erro05");
    case LoginErrorType::ERROR_TABLE_NOT_EXIST:
        return g_Language->get("texas_room_login_erro06");
    default:
        return g_Language->get("texas_room_login_erro01");
    }
}

std::string sitErrorText(SitDownErrorType error)
{
    switch (error) {
    case SitDownErrorType::ETYPE_USERSIT_UNAVAIL:
        return g_Language->get("texas_sit_failed_erro03");
    case SitDownErrorType::ETYPE_USERSIT_NOT_ENOUGH:
        return g_Language->get("texas_sit_failed_erro04");
    default:
        return g_Language->get("texas_sit_failed_erro02");
    }
}

} // namespace gamehall::RoomConfig
