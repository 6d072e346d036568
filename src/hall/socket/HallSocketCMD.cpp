#include "hall/socket/HallSocketCMD.h"

namespace gamehall {

void to_json(Json& json, const HallLoginRequest& record)
{
    json = {{"userId", record.userId}, {"guid", record.guid}, {"version", record.version}};
}

void to_json(Json& json, const EnterRoomRequest& record)
{
    // "roomKey" is a name by which the log knows a secret.
    json = {{"gameId", record.gameId}, {"levelId", record.levelId}, {"roomKey", record.key},
        {"userInfo", record.userInfo}};
}

void to_json(Json& json, const BankruptRequest& record)
{
    json = {{"mid", record.mid}};
}

} // namespace gamehall
