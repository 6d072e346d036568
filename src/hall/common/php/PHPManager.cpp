#include "hall/common/php/PHPManager.h"

#include "Rivulon/ProjectConfig.h"
#include "hall/common/event/Event.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/util/UIUtil.h"
#include "hall/gameData/UserInfo.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "wire/Signature.h"

namespace gamehall {
namespace {

constexpr int kStatusError = 1;
constexpr int kErrorSessionExpired = 2;
constexpr Color kErrorColor{255, 0, 0};

} // namespace

PHPManager::PHPManager()
{
    events().registerListener(g_Event->HallEvent.Hall_LOGIN_SUCCESS, this, &PHPManager::startKeepAlive);
    events().registerListener(PHPCMD::PHP_KEEPALIVE, this, &PHPManager::onKeepAliveRespone);
}

Json PHPManager::getPHPJsonTable(const WebCommand& cmd) const
{
    Json request = {
        {"timestamp", platform::current().clock().unixTime()},
        {"appid", g_ProjectConfig->appid},
        {"ssid", g_UserInfo->ssid},
        {"mid", g_UserInfo->getMid()},
        {"version", g_ProjectConfig->versionName},
        {"isNew", 1},
        {"isDebug", g_ProjectConfig->DEBUG},
    };
    if (!cmd.action.empty())
        request["action"] = cmd.action;
    return request;
}

Json PHPManager::generatePHPPacket(const WebCommand& cmd, const Json& param)
{
    Json request = getPHPJsonTable(cmd);
    request["cmd"] = cmd.subCommand();
    request["seq"] = ++m_sendSeq;
    if (param.is_object()) {
        for (const auto& [name, value] : param.items()) {
            if (!value.is_null() && name != "sig")
                request[name] = value;
        }
    }
    // Signed as the server will read it: the JSON text replaces bytes that are not UTF-8.
    request["sig"] = wire::signature(parseJson(toJsonText(request)).value_or(request));
    return request;
}

void PHPManager::generateErrorInfo(const Json& packetInfo)
{
    if (checkint(field(packetInfo, "status")) != kStatusError)
        return;
    if (checkint(field(packetInfo, "type")) == kErrorSessionExpired)
        logInfo("onSessionTimeOut");
    if (const std::string message = checkstring(field(packetInfo, "msg")); !message.empty())
        UIUtil::showToast({.msg = message, .color = kErrorColor});
}

void PHPManager::syncMoney()
{
    g_TVSocket->sendMsg(PHPCMD::PHP_GET_USERINFO,
        {{"fields", "money,diamond,feecard"}, {"mid", g_UserInfo->getMid()}}, {.time = 0});
}

void PHPManager::getGameInfo(int gameId, RequestOptions option)
{
    option.delay = option.delay.value_or(0);
    g_TVSocket->sendMsg(
        PHPCMD::PHP_GET_PLAY_INFO, {{"game_id", gameId}, {"mid", g_UserInfo->getMid()}}, std::move(option));
}

void PHPManager::startKeepAlive()
{
    m_keepAlive.once(
        KeepAliveTime, handler(this, [] { g_TVSocket->sendMsg(PHPCMD::PHP_KEEPALIVE, {}, {.time = 0}); }));
}

void PHPManager::onKeepAliveRespone(const Json& reply)
{
    g_UserInfo->syncData(field(reply, "info"));
    startKeepAlive();
}

} // namespace gamehall
