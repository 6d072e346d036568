#include "hall/socket/HallSocketWriter.h"

#include "hall/socket/HallSocketCMD.h"
#include "wire/Packet.h"

namespace gamehall {
namespace {

using wire::PacketWriter;

void requestReconnectHall(PacketWriter& packet, const HallLoginRequest& login)
{
    packet.writeInt(login.userId).writeShort(login.shortFlag).writeShort(login.api).writeInt(login.intFlag);
    packet.writeString(login.plateInfo).writeString(login.guid).writeString(login.version);
}

void requestEnterRoom(PacketWriter& packet, const EnterRoomRequest& entry)
{
    packet.writeInt(entry.gameId).writeInt(entry.levelId).writeString(entry.key).writeString(entry.userInfo);
    packet.writeInt(entry.flag).writeShort(entry.changeTableType);
}

void onBankruptCmdWrite(PacketWriter& packet, const BankruptRequest& request)
{
    packet.writeInt(request.mid);
}

void requestChat(PacketWriter& packet, const ChatRequest& chat)
{
    packet.writeString(chat.szMsg);
}

} // namespace

HallSocketWriter::HallSocketWriter()
    : TVSocketWriter({
        {HallSocketCMD::HALL_SEND_LOGIN, requestReconnectHall},
        {HallSocketCMD::ROOM_LOGIN_GAME_ONE_KEY, requestEnterRoom},
        {HallSocketCMD::CHAT_TEXT, requestChat},
        {HallSocketCMD::SEND_BANKRUPT_CONFIG, onBankruptCmdWrite},
        {HallSocketCMD::SEND_BANKRUPT_MONEY, onBankruptCmdWrite},
        {HallSocketCMD::SEND_BANKRUPT_COUNT, onBankruptCmdWrite},
    })
{
}

} // namespace gamehall
