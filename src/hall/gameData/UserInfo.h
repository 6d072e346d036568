#pragma once

#include "VeskEngine/core/Runtime.h"
#include "hall/common/event/EventData.h"
#include "hall/socket/HallLoginResult.h"
#include "wire/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace gamehall {

/// The logged-in user. Until the login fills it, it is user 0 with nothing.
struct UserInfo {
    enum Sex { kSexUnknown = 0, kMale = 1, kFemale = 2 };

    int mid = 0;
    int sex = kSexUnknown;
    int64_t exp = 0;
    int level = 0;
    int64_t money = 0;
    /// The avatar's id; 0 stands for the default avatar.
    int icon = 0;
    int64_t diamond = 0;
    std::string nick;
    std::string guid;
    /// The session id.
    std::string ssid;
    /// Set while a user is logged in.
    std::optional<int> loginType;
    int utype = 0;
    /// Phone-credit tickets.
    int64_t feecard = 0;
    /// 1 right after the account was registered. The server calls it "register".
    int register_ = 0;
    HallLoginResult serverLoginData;
    /// What a game keeps about the user, by game id.
    std::map<int, Json> mGamesInfo;

    void reset() { *this = {}; }
    void resetServerLoginData() { serverLoginData = {}; }

    int getMid() const { return mid; }
    int64_t getMoney() const { return money; }
    void setMoney(int64_t coins) { money = coins; }
    int64_t getDiamond() const { return diamond; }
    int64_t getPhoneTicket() const { return feecard; }
    const std::string& getNick() const { return nick; }
    void setLoginType(int type) { loginType = type; }
    std::optional<int> getLoginType() const { return loginType; }
    bool isLogin() const { return loginType.has_value(); }
    const std::string& getSsid() const { return ssid; }
    void setMid(int id) { mid = id; }
    void setNick(std::string name) { nick = std::move(name); }
    int getSex() const { return sex; }
    void setSex(int value) { sex = value; }
    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    int64_t getExp() const { return exp; }
    void setExp(int64_t value) { exp = value; }

    /// Null for a game that has kept nothing.
    const Json* getGameInfo(int gameId) const;
    void setGameInfo(int gameId, Json record) { mGamesInfo[gameId] = std::move(record); }

    /// Takes the members of a server's record that name a field of the user and ignores the rest.
    void syncData(const Json& record);
    /// The plain fields with `appid` and `nickName`, as a room server wants them.
    Json getBaseInfo() const;
    /// The fields that the hall's screens show, for the REFRESHUI event.
    HallRefresh getRefreshData() const;
    void dumpInfo() const;
};

inline constinit Global<UserInfo> g_UserInfo;

} // namespace gamehall
