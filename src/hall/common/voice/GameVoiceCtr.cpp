#include "hall/common/voice/GameVoiceCtr.h"

#include "Rivulon/dump.h"
#include "Rivulon/scrj.h"
#include "hall/common/voice/VoiceCmd.h"

namespace gamehall {
namespace {

void send(VoiceCmd::Command command, Json data)
{
    if (!data.is_object())
        data = Json::object();
    data["cmd"] = command;
    scrj::callNative("GameVoiceScrHandleEvent_", data);
}

} // namespace

void GameVoiceCtr::enterRobTurn(Json data) const
{
    send(VoiceCmd::EnterRobTurn, std::move(data));
}

void GameVoiceCtr::leaveRobTurn(Json data) const
{
    send(VoiceCmd::LeaveRobTurn, std::move(data));
}

void GameVoiceCtr::enterUserTurn(Json data) const
{
    send(VoiceCmd::EnterUserTurn, std::move(data));
}

void GameVoiceCtr::leaveUserTurn(Json data) const
{
    send(VoiceCmd::LeaveUserTurn, std::move(data));
}

void GameVoiceCtr::gameFinish(Json data) const
{
    dump(data, "gameFinish");
    send(VoiceCmd::GameFinish, std::move(data));
}

void GameVoiceCtr::switchGame(int gameId) const
{
    send(VoiceCmd::SwitchGame, {{"gameId", gameId}});
}

void GameVoiceCtr::onGameVoiceHandleVoiceEvent(const Json& data) const
{
    if (checkstring(field(data, "eventType")) == VoiceCmd::Rob)
        enterRobTurn({{"cards", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}}});
}

} // namespace gamehall
