#include "hall/gameData/UserInfo.h"

#include "Rivulon/ProjectConfig.h"
#include "Rivulon/dump.h"
#include "hall/gameData/FieldSync.h"

namespace gamehall {
namespace {

/// The balances under the server's names.
void forEachBalance(auto& user, auto visit)
{
    visit("money", user.money);
    visit("diamond", user.diamond);
    visit("feecard", user.feecard);
}

/// The plain fields but for the balances and the login type, which may be absent.
void forEachOtherField(auto& user, auto visit)
{
    visit("mid", user.mid);
    visit("sex", user.sex);
    visit("exp", user.exp);
    visit("level", user.level);
    visit("icon", user.icon);
    visit("nick", user.nick);
    visit("guid", user.guid);
    visit("ssid", user.ssid);
    visit("utype", user.utype);
    visit("register", user.register_);
}

} // namespace

void UserInfo::syncData(const Json& record)
{
    forEachOtherField(*this, [&](std::string_view key, auto& value) { syncField(record, key, value); });
    forEachBalance(
        *this, [&](std::string_view key, int64_t& value) { syncBalanceField(record, key, value); });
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
    const auto copy = [&](const char* key, const auto& value) { info[key] = value; };
    forEachOtherField(*this, copy);
    forEachBalance(*this, copy);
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
