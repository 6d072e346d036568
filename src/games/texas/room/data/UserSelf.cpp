#include "games/texas/room/data/UserSelf.h"

#include "hall/gameData/UserInfo.h"

#include <algorithm>

namespace gamehall {

UserSelf::UserSelf(const UserRecord& record)
    : User({.mid = g_UserInfo->getMid(),
        .nick = g_UserInfo->getNick(),
        .sex = g_UserInfo->sex,
        .icon = g_UserInfo->icon,
        .diamond = g_UserInfo->diamond})
{
    init(record);
}

int64_t UserSelf::getTotalMoney() const
{
    // The hall's messages set the account too, and nothing bounds their amounts.
    return std::clamp(g_UserInfo->getMoney(), -kMoneyLimit, kMoneyLimit);
}

void UserSelf::setTotalMoney(int64_t money)
{
    g_UserInfo->setMoney(money);
}

} // namespace gamehall
