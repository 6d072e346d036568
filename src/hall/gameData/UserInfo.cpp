#include "hall/gameData/UserInfo.h"

#include "Rivulon/ProjectConfig.h"
#include "Rivulon/dump.h"
#include "hall/gameData/FieldSync.h"

namespace gamehall {
namespace {

/// The plain fields under the server's names, but for the login type, which may be absent.
void forEachField(auto& user, auto visit)
{
    visit("mid", user.mid);
    visit("sex", user.sex);
    visit("exp", user.exp);
    visit("level", user.level);
    visit("money", user.money);
    visit("icon", user.icon);
    visit("diamond", user.diamond);
    visit("nick", user.nick);
    visit("guid", user.guid);
    visit("ssid", user.ssid);
    visit("utype", user.utype);
    visit("feecard", user.feecard);
    visit("register", user.register_);
}

} // namespace

void UserInfo::syncData(const Json& record)
{
    forEachField(*this, [&](std::string_view key, auto& value) { syncField(record, key, value); });
    if (const Json& type = field(record, "loginType"); !type.is_null())
        loginType = optint(type);
}

const Json* UserInfo::getGameInfo(int gameId) const
{
    const auto record = mGamesInfo.find(gameId);
    return record != mGamesInfo.end() ? &record->second : nullptr;
}

Json UserInfo::getBaseInfo() const
{
    Json info = {{"appid", g_ProjectConfig->appid}, {"nickName", nick}};
    info["loginType"] = loginType ? Json(*loginType) : Json("");
    forEachField(*this, [&](const char* key, const auto& value) { info[key] = value; });
    return info;
}

HallRefresh UserInfo::getRefreshData() const
{
    return {.nick = nick, .icon = icon, .money = money, .diamond = diamond, .feecard = feecard};
}

void UserInfo::dumpInfo() const
{
    dump(getBaseInfo(), "UserInfo");
}

} // namespace gamehall
